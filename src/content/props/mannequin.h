#pragma once

#include "content/props/prop.h"
#include "engine/ui/sprite.h"

namespace content {

/// A crash-test dummy that faces -z behind its target, and goes flying when a car hits that.
engine::Template MannequinTemplate(const engine::Color& color);

/// The same figure in one piece, 2 m high, cheering.
Prop CheeringMannequin(const engine::Color& color);

/// Its head, for counters.
engine::ui::SpritePtr MannequinIcon();

}  // namespace content
