#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace game {

/// Tells props whether the camera is near enough for them to be worth moving.
class CameraWatch {
public:
    static bool IsNear(const engine::SceneObject& object);
    /// The same, but it looks only twice a second and says no in between.
    bool FindsNear(const engine::SceneObject& object);

private:
    float _lastTime = 0;
};

/// Base of whatever pumps a kinematic body back and forth between two points: platforms and presses.
class Stroke : public engine::Component {
public:
    // Set by the template.
    engine::Vec3 StartPosition;  ///< Both in the parent's space.
    engine::Vec3 EndPosition;
    float Speed = 10;  ///< m/s.
    /// Only with this on does the body carry and push others, instead of being put down anew at each step.
    bool UseRBMovePosition = false;
    engine::Ref<engine::RigidBody> RB;  ///< Left empty, its own.

    bool isActive = false;

    /// Puts the body at the start, heading for the end.
    void Restart();
    /// Until the body next reaches the end: a press's blow.
    float SecondsToEnd() const;

protected:
    /// One physics step's worth.
    void Advance();
    /// Seconds since it last left the start, and those of a whole round trip.
    float TimeInCycle() const;
    float CycleSeconds() const;
    void JumpTo(float timeInCycle);

private:
    engine::Vec3 GlobalStartPosition;
    engine::Vec3 GlobalEndPosition;
    engine::Vec3 TargetPosition;
};

}  // namespace game
