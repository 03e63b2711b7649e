#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The player's input, cameras and dashboard.
void BuildPlayerRig(engine::SceneObject& root);

/// Binds the named axes and buttons that `UserInput` reads to the keyboard and the gamepad.
void BindDrivingKeys();

}  // namespace content
