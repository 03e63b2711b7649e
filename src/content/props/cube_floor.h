#pragma once

#include <functional>

#include "content/props/prop.h"
#include "game/event_scenes/cube_battle/cube_creator.h"

namespace content {

struct CubeFloorSettings {
    int count = 11;   ///< Cubes along each side.
    float size = 10;  ///< Of one, in metres.
    /// Of the cube in column `i` (along x) and row `j` (along z).
    std::function<engine::Color(int i, int j)> color;
    /// Gives a cube its rule. Its object has its renderer, collider and kinematic body by then.
    std::function<game::CubeBase&(engine::SceneObject& cube, int i, int j)> addCube;
};

/// A square of cubes round the origin, with their tops at height 0. A cube's own origin is the middle of its top. Bots
/// drive on one while its NavMeshSource is enabled.
game::CubeCreator& AddCubeFloor(engine::Scene& scene, const CubeFloorSettings& settings);

}  // namespace content
