#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The podium, the results table and the reward.
void BuildAwardsScene(engine::Scene& scene);

}  // namespace content
