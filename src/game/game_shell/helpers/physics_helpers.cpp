/*
 * Two behaviours that run on each physics step: one cuts a body's speed after a sudden change, the
 * other shifts a hinge's anchor by the speed of another body.
 */
#include "game/game_shell/helpers/physics_helpers.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

void RigidbodyVelocityCompressor::OnCreate() { rigidbody = Object().Get<RigidBody>(); }

void RigidbodyVelocityCompressor::OnPhysicsStep() {
    const Vec3 velocity = rigidbody->Velocity();
    // The speed kept is the one before the cut. With a limit of 5, a jump from 0 to 20 is cut to
    // 5, and the next step sees 20 against 5 and cuts again.
    const float velocityDiff = std::abs(Length(velocity) - std::exchange(lastVelocitySpeed, Length(velocity)));
    if (velocityDiff >= maxSpeedDiffClamp) rigidbody->SetVelocity(Normalized(velocity) * maxSpeedDiffClamp);
}

void HingeJointDistance::OnStart() { _joint = Object().Get<HingeJoint>(); }

void HingeJointDistance::OnPhysicsStep() {
    constexpr float kRestingHeight = -0.16f;
    constexpr float kLiftedHeight = -0.15f;
    constexpr float kFullLiftSpeed = 20;
    if (!_joint) return;
    const float speed = Length(_mainRB->Velocity());
    if (_log) {
        const float torque = Length(_joint->CurrentTorque());
        const float load = torque <= 50 ? 0 : std::min(torque / 200, 1.f);
        Log::Info("{}  {}  {}", load * Clock::Delta() * 10, torque, speed);
    }
    // At speed 10 the anchor is halfway, at -0.155; below 1 it stays at rest.
    _joint->SetConnectedAnchor({0, Lerp(kRestingHeight, kLiftedHeight, speed < 1 ? 0 : speed / kFullLiftSpeed), 0});
}

}  // namespace game
