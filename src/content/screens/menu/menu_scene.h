#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The garage, and all that is reached from it.
void BuildMenuScene(engine::Scene& scene);

}  // namespace content
