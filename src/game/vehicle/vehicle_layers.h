#pragma once

#include <string_view>

#include "engine/core/layers.h"

namespace game {

/// Living cars and their colliders.
inline constexpr int kVehicleLayer = 8;
/// The box round each car that only rays notice.
inline constexpr int kDetectionLayer = 9;
/// The triggers round trailers' hitches.
inline constexpr int kHitchLayer = 22;
/// Parts that have come off. They tumble over the ground, and are never in a car's way.
inline constexpr int kDebrisLayer = engine::kIgnoreRaycastLayer;

/// Every car carries it, not only the player's.
inline constexpr std::string_view kCarTag = "Player";
/// What the goals of the stunt levels count against the player.
inline constexpr std::string_view kEnemyTag = "Enemy";

/// Names these layers and tells the simulation which of them collide.
void SetUpVehicleLayers();

}  // namespace game
