#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The height of the stand, which is in the middle of the room.
inline constexpr float kGarageStandHeight = 0.14f;

/// The workshop of the menu, with its light. Someone who looks toward `viewYaw` faces the wall with the game's name.
void AddGarageRoom(engine::Scene& scene, float viewYaw);

}  // namespace content
