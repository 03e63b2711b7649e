#pragma once

#include "content/props/prop.h"
#include "content/screens/level/goal_panels.h"

/// What the stunt levels share.
namespace content {

/// A level without a battle that begins at `start`, under a drifting sky. `briefing` is a key of the text tables.
Hud AddDriveAlone(engine::Scene& scene, const engine::Vec3& start, const std::string& briefing);
/// The stunt level that follows this one in the level table.
game::Scenes NextDrive(const engine::Scene& scene);
/// A gate that wins the level for the car that comes within a box of `reach` round it.
void AddFinish(const Scenery& scenery, const Hud& hud, const Place& place, float width, const engine::Vec3& reach);

}  // namespace content
