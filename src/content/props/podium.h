#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace content {

/// A stage at dusk with three steps along z, seen from +x. Returns where the front wheels go, the winner's first.
std::vector<engine::Ref<engine::SceneObject>> AddPodium(engine::Scene& scene);

}  // namespace content
