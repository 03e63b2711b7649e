#pragma once

#include <limits>

#include "game/event_scenes/block_crash/press.h"

namespace content {

struct PressSettings {
    float width = 8;   ///< Of its square head.
    float lift = 20;   ///< How high the head's face rises.
    float gap = 0.6f;  ///< What it leaves over the floor.
    float speed = 10;  ///< m/s.
    /// Lowest that the shadow under the head may lie, in the parent's space: the face of the melt under a sunk cube,
    /// which no ray meets.
    float shadowFloor = -std::numeric_limits<float>::infinity();
    engine::Color color = engine::Color::Hex(0xE8A317);
};

/// Where the top of its cylinder is, for whatever carries it.
float PressHeight(const PressSettings& settings);

/// A press that hangs over the origin of `parent`, and wrecks any car under its face.
game::PressNonStatic& AddPress(engine::SceneObject& parent, const PressSettings& settings = {});

}  // namespace content
