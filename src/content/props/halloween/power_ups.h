#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace content {

/// The green pumpkins that are taken in tow. The player's car gets its chain as it spawns.
void AddChainPumpkins(engine::Scene& scene, const std::vector<engine::Vec3>& places);

/// The pick-ups, and the bubble for the player's car.
void AddShields(engine::Scene& scene, const std::vector<engine::Vec3>& places);

}  // namespace content
