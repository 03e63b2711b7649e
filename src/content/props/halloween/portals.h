#pragma once

#include "content/props/prop.h"

namespace content {

/// The portal that opens at one of the places, and its ghost train.
void AddGhostTrain(engine::Scene& scene, const std::vector<engine::Vec3>& places);

/// Two gates, each of which the player leaves along its +z.
struct GatePair {
    Place first;
    Place second;
    engine::Color color;
};

void AddPlayerPortals(engine::Scene& scene, const Scenery& scenery, const std::vector<GatePair>& pairs);

}  // namespace content
