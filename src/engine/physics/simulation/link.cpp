/*
 * Ties a joint's own body to another body, or to the world, with a six-axis Bullet constraint and
 * measures the load it bears. Connect records the request, TakeZeroPose fixes the frames and the
 * far anchor, and BeginStep builds the constraint as soon as the bodies allow. Substeps add up
 * impulses, which EndStep averages and holds against the break limits. Release drops the
 * constraint but keeps the frames, so a rebuilt link has the same zero.
 */
#include "engine/physics/simulation/link.h"

#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine::simulation {
namespace {

/// Chains pass a pull along one link for each round of the solver.
constexpr int kSolverRounds = 30;
constexpr int kTwist = 3;  ///< The library's number for the turn about x.

// The first candidate not parallel to x settles z. With axis and secondaryAxis both equal to kUp,
// the first two cross products vanish and kRight decides.
Quat FrameOf(Vec3 axis, Vec3 secondaryAxis) {
    const Vec3 x = Normalized(axis) == Vec3{} ? kRight : Normalized(axis);
    Vec3 z;
    for (const Vec3& y : {secondaryAxis, kUp, kRight}) {
        if (z == Vec3{}) z = Normalized(Cross(x, y));
    }
    return glm::quat_cast(glm::mat3{x, Cross(z, x), z});
}

// Bullet wants frames relative to a body's centre of mass and knows no scale, so the anchor is
// scaled and shifted; without a body it is already a world position.
btTransform FrameIn(const Body* body, Vec3 anchor, Quat frame) {
    return ToBullet(Pose{body ? anchor * body->Object().WorldScale() - body->CenterOffset() : anchor, frame});
}

Body* PresentBody(const Ref<RigidBody>& body) {
    return body && body->Simulated().IsPresent() ? &body->Simulated() : nullptr;
}

}  // namespace

void Link::Connect(const JointMount& newMount) {
    Release();
    mount = newMount;
    _state = State::Waiting;
    // Noted now, so that a reference that is empty later is not taken for a joint to the world.
    _isToWorld = !mount.connectedBody;
}

void Link::TakeZeroPose() {
    if (_state != State::Waiting || (!_isToWorld && !mount.connectedBody)) return;
    _state = State::Connected;
    const SceneObject& object = joint.Object();
    _ownFrame = FrameOf(mount.axis, mount.secondaryAxis);
    _otherFrame = object.Rotation() * _ownFrame;
    Vec3 anchor = object.PointToWorld(mount.anchor);
    if (!_isToWorld) {
        _otherFrame = Inverse(mount.connectedBody->Object().Rotation()) * _otherFrame;
        anchor = mount.connectedBody->Object().PointToLocal(anchor);
    }
    // An anchor given by the mount stays. Either way it has a value from here on, which Build
    // relies on.
    mount.connectedAnchor = mount.connectedAnchor.value_or(anchor);
}

void Link::Release() {
    if (!_constraint) return;
    Space::Get().Dynamics().removeConstraint(std::exchange(_constraint, nullptr).get());
    _own->Wake();
    if (_other) _other->Wake();
}

void Link::BeginStep() {
    if (!_constraint && _state == State::Connected) Build();
    // A sleeping body is not solved, so a motor could not turn it.
    if (_constraint && _isDriven) _own->Wake();
    _impulse = _angularImpulse = {};
}

void Link::Build() {
    _own = PresentBody(joint.Object().Get<RigidBody>());
    _other = PresentBody(mount.connectedBody);
    // Giving up leaves _constraint null, and the next BeginStep tries again.
    if (!_own || _own == _other || (!_other && !_isToWorld)) return;
    if (_own->IsKinematic() && (!_other || _other->IsKinematic())) return;

    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        _other ? _other->rigid : btTypedConstraint::getFixedBody(), _own->rigid,
        FrameIn(_other, *mount.connectedAnchor, _otherFrame), FrameIn(_own, mount.anchor, _ownFrame), RO_XYZ);
    Apply(joint.DescribeFreedoms());
    _constraint->setOverrideNumSolverIterations(kSolverRounds);
    _constraint->setJointFeedback(&_feedback);

    Space& space = Space::Get();
    space.Dynamics().addConstraint(_constraint.get(), _other && !mount.bodiesCollide);
    space.ForgetContactsOf(_own->rigid);
    _own->Wake();
    if (_other) _other->Wake();
}

// The library measures angles from the second body to the first, so they all change sign here.
void Link::Apply(const Freedoms& freedoms) {
    for (int axis = 0; axis < 3; ++axis) {
        _constraint->setLimit(axis, freedoms.linear[axis].low, freedoms.linear[axis].high);
        // Negating swaps the ends: -0.2 to 0.8 becomes -0.8 to 0.2. kFreeRange stays 1 to -1,
        // which Bullet reads as unlimited.
        _constraint->setLimit(kTwist + axis, -freedoms.angular[axis].high, -freedoms.angular[axis].low);
    }
    _constraint->setBounce(kTwist, freedoms.bounciness);
    _isDriven = freedoms.motor.has_value();
    // A motor takes precedence when a spring is set too.
    if (const auto& motor = freedoms.motor) {
        _constraint->enableMotor(kTwist, true);
        _constraint->setTargetVelocity(kTwist, -motor->targetSpeed * kDegToRad);
        _constraint->setMaxMotorForce(kTwist, motor->maxTorque);
    } else if (const auto& spring = freedoms.spring) {
        _constraint->enableSpring(kTwist, true);
        _constraint->setStiffness(kTwist, spring->spring);
        _constraint->setDamping(kTwist, spring->damper);
        _constraint->setEquilibriumPoint(kTwist, -spring->targetAngle * kDegToRad);
    }
}

void Link::EndSubstep(float duration) {
    // Bullet leaves the feedback of a sleeping body as it was, and old values must not be added
    // again.
    if (!_constraint || !_own->IsAwake()) return;
    const Vec3 force = FromBullet(_feedback.m_appliedForceBodyB);
    const Vec3 lever =
        FromBullet(_own->rigid.getWorldTransform().getBasis() * _constraint->getFrameOffsetB().getOrigin());
    _impulse += force * duration;
    // The library's torque is about the centre of mass; taking off the force's moment leaves the
    // torque at the anchor. A force (0, 10, 0) at lever (2, 0, 0) accounts for 20 about z.
    _angularImpulse += (FromBullet(_feedback.m_appliedTorqueBodyB) - Cross(lever, force)) * duration;
}

bool Link::EndStep(float duration) {
    // An average over the step: 50 N in one of two 0.01 s substeps counts as 25 N.
    _force = _impulse / duration;
    _torque = _angularImpulse / duration;
    return Length(_force) > mount.breakForce || Length(_torque) > mount.breakTorque;
}

void Link::Break(const Ref<Joint>& joint) {
    // Contact callbacks and earlier breaks run before this in the same step and may have destroyed
    // the joint.
    if (!joint) return;
    joint->SetEnabled(false);
    joint->Object().Notify(&Component::OnJointBreak, Length(joint->CurrentForce()));
    DestroyNow(joint);
}

float Link::Twist() const {
    const Quat zero = (mount.connectedBody ? mount.connectedBody->Object().Rotation() : kNoRotation) * _otherFrame;
    const Quat turn = Inverse(zero) * joint.Object().Rotation() * _ownFrame;
    // A quaternion and its negative are the same turn, so the doubled angle may be a full circle
    // off: 90 degrees can come out as -270, which DeltaAngle brings back.
    return DeltaAngle(0, 2 * std::atan2(turn.x, turn.w) * kRadToDeg);
}

}  // namespace engine::simulation
