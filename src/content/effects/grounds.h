#pragma once

#include "game/vehicle/wheels/ground.h"

namespace content {

/// The grip and the dust of each kind of ground.
game::GroundConfigPtr GroundOf(game::GroundType type);

/// Says what the collider on `object` is made of. Anything else drives like asphalt.
void SetGround(engine::SceneObject& object, game::GroundType type);

void BuildGroundDetection(engine::SceneObject& root);

}  // namespace content
