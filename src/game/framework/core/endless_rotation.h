#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Turns its object a little with every frame.
class EndlessRotation : public engine::Component {
public:
    // Set by the template.
    engine::Vec3 speed{0, 0, 1};  ///< Degrees a frame.

private:
    void OnFrame() override { Object().Rotate(speed); }
};

}  // namespace game
