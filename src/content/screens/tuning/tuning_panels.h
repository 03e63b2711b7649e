#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The testers' damage and drift panels, which only the hidden menu brings to light.
void AddTuningPanels(engine::Scene& scene);

}  // namespace content
