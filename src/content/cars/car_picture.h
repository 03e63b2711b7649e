#pragma once

#include "content/cars/car_model.h"
#include "content/cars/car_skins.h"
#include "engine/render/picture.h"

namespace content {

/// A car at rest in studio light, against a clear background and not yet framed: `Frame(35, 14, aspect)` gives an icon.
/// With a skin it wears that skin's colour too.
engine::PictureScene CarPicture(const CarModel& model, const CarSkin* skin = nullptr);

}  // namespace content
