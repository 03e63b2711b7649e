/*
 * Turns tyre slip into grip and the last step's drop and spin angle into a pose. A wheel stays in
 * the space's list from creation to destruction, even while disabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine {

float FrictionCurve::Grip(float slip) const {
    slip = std::abs(slip);
    // With the default curve a slip of 0.2 gives t = 0.5 and 0.5 x 1.5 = 0.75 of the peak. An
    // extremum slip of 0 never gets here, so nothing divides by it.
    if (slip < extremumSlip) {
        const float t = slip / extremumSlip;
        return stiffness * extremumValue * t * (2 - t);
    }
    const float t = slip < asymptoteSlip ? InverseLerp(extremumSlip, asymptoteSlip, slip) : 1;
    return stiffness * SmoothStep(extremumValue, asymptoteValue, t);
}

void WheelCollider::OnCreate() { simulation::Space::Get().wheels.push_back(this); }
void WheelCollider::OnDestroy() { std::erase(simulation::Space::Get().wheels, this); }

void WheelCollider::OnDisable() {
    _spin = 0;
    _impulse = {};
    // Without a drop, WorldPose shows the wheel at its resting one.
    _drop.reset();
    _contact.reset();
}

float WheelCollider::Rpm() const { return _spin * 60 / (2 * kPi); }

WheelPose WheelCollider::WorldPose() const {
    const SceneObject& object = Object();
    return {object.PointToWorld(center) - object.Up() * _drop.value_or(suspension.RestingDrop()),
            object.Rotation() * Euler(_spinAngle * kRadToDeg, steerAngle, 0)};
}

Ref<RigidBody> WheelCollider::Body() const { return Object().GetInParents<RigidBody>(); }

}  // namespace engine
