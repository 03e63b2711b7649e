#pragma once

#include "engine/scene/scene_object.h"

namespace game {
class CarStateUI;
class MobileUI;
}  // namespace game

namespace content {

/// The dials, on a screen of their own, in the middle of the bottom edge.
game::CarStateUI& AddDashboard(engine::SceneObject& rig);

/// The pedals and the steering in the two bottom corners of `screen`, up to 440 units high, all under one object.
game::MobileUI& AddDrivingControls(engine::SceneObject& screen);

}  // namespace content
