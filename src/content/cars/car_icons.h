#pragma once

#include <functional>

#include "content/cars/car_model.h"
#include "engine/ui/sprite.h"

namespace content {

// Pictures of a car on a clear ground. The model is asked for only when one is first shown.

/// From the front corner.
engine::ui::SpritePtr CarIcon(std::function<const CarModel&()> model);
/// From the side, in plain white.
engine::ui::SpritePtr CarSilhouette(std::function<const CarModel&()> model);

}  // namespace content
