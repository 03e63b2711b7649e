#pragma once

#include "game/vehicle/ai/positioning_ai_control.h"

namespace game {

/// Races along the path. It slows behind what its front rays find and swerves round it, and keeps out until its rear
/// rays say that it is past.
class RaceAIControl : public PositioningAIControl {
public:
    /// Metres beside the path, positive to the right.
    float CurrentHorizontalOffset() const { return _offset; }
    /// Kept for the tuning tools; the racer steers by its two points ahead, not by a distance.
    float TargetDist() const { return _targetDist; }

private:
    void TakeConfig() override;
    void DriveForward() override;
    float SpeedBehindObstacle(float targetSpeed) const;
    float WantedOffset(const RoutePoint& target) const;
    void CastFrontRays();
    void CastRearRays();
    /// The distance to what a ray from a point of the car finds.
    std::optional<float> FeelAhead(engine::Vec3 origin, float length);

    RaceAIConfig _race;
    float _offset = 0;
    float _targetDist = 0;
    Obstacle _ahead;
    std::optional<float> _frontLeft, _frontRight, _frontCentre;
    bool _leftIsTaken = false;
    bool _rightIsTaken = false;
    Cooldown _frontRays;
    Cooldown _rearRays;
};

}  // namespace game
