#pragma once

#include "game/vehicle/ai/positioning_ai_control.h"

namespace game {

/// Slides along the path: in a sharp bend it never brakes, but lifts off and pulls the hand brake.
class DriftAIControl : public PositioningAIControl {
    void TakeConfig() override;
    void DriveForward() override;
    void CastRay();

    DriftAIConfig _drift;
    Obstacle _ahead;
    Cooldown _ray;
};

}  // namespace game
