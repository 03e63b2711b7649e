#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The testers' button for the car settings menu. It outlasts the scene, and only the hidden menu brings it to light.
void AddCarSettingsButton(engine::Scene& scene);

}  // namespace content
