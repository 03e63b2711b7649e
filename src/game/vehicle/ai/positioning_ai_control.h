#pragma once

#include "engine/physics/physics.h"
#include "game/vehicle/ai/ai_path.h"
#include "game/vehicle/ai/base_ai_control.h"
#include "game/vehicle/cooldown.h"

namespace game {

/// A driver that follows an `AIPath`. It laps a loop for ever, and stops at the end of an open path.
class PositioningAIControl : public BaseAIControl {
public:
    // Set by the template.
    engine::Ref<game::AIPath> AIPath;  ///< Left empty, the level's first.

    /// Metres along the path, counting on through the laps.
    float ProgressDistance() const { return _progressDistance; }
    const RoutePoint& ProgressPoint() const { return _progressPoint; }
    float SpeedLimit() const { return _progressPoint.SpeedLimit; }

protected:
    /// What a ray has found ahead.
    struct Obstacle {
        engine::Ref<engine::RigidBody> body;  ///< Empty for scenery, and for nothing.
        float distance = std::numeric_limits<float>::max();
    };

    /// Where to steer, and where to look for the next bend.
    RoutePoint TargetPoint() const;
    RoutePoint TurnPredictionPoint() const;
    /// A ray in the world that overlooks the own car.
    std::optional<engine::CastHit> Feel(engine::Vec3 origin, engine::Vec3 direction, float length,
                                        engine::LayerMask layers) const;

private:
    virtual void TakeConfig() = 0;
    virtual void DriveForward() = 0;

    void OnStart() final;
    void OnPhysicsStep() final;
    bool FindPathAndConfig();
    void SetProgress(float distance);
    void FindNearestProgress();
    void TrackProgress();

    float _progressDistance = 0;
    RoutePoint _progressPoint;
};

}  // namespace game
