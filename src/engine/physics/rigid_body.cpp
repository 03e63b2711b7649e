/*
 * Passes a component's requests on to its simulated Body and the Bullet body inside that. Numbers,
 * poses and pushes go through Check first, and accepted settings are written through
 * ChangeSettings. Poses are read after AdoptObjectPose, so that a moved scene object counts.
 * Forces and impulses go through Pushable, which wakes the body and brings its mass and inertia up
 * to date. Kinematic bodies ignore velocities and pushes without a log entry, provided the value
 * itself is sound.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/log.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine {

using namespace simulation;

namespace {

// Callers drop the refused value, so the old one stays in force.
bool Check(const RigidBody& body, bool isSound, std::string_view what) {
    if (!isSound) Log::Error("{} refused an impossible {}", body.Describe(), what);
    return isSound;
}

/// The library's body with its pose, mass and inertia up to date.
btRigidBody& Settled(Body& body) {
    // The refresh works on the whole space, so a body outside it skips that and takes up the
    // object's pose alone.
    if (body.IsPresent()) Space::Get().Refresh();
    body.AdoptObjectPose();
    return body.rigid;
}

/// The same, woken; null when the body cannot be pushed, or not like this.
btRigidBody* Pushable(Body& body, Vec3 push, Vec3 point = {}) {
    // Testing the squared length also refuses finite vectors whose square overflows: 1e20 squared
    // is past the largest float, about 3.4e38.
    const bool isSound = Check(body.owner, std::isfinite(LengthSquared(push)) && IsFinite(point), "force");
    if (!isSound || !body.IsPresent() || body.IsKinematic()) return nullptr;
    // Bullet leaves sleeping bodies out of its solving, so a push must wake the body first.
    body.Wake();
    return &Settled(body);
}

}  // namespace

RigidBody::RigidBody() : _body(std::make_unique<Body>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() { Space::Get().Add(*_body); }
void RigidBody::OnDisable() { Space::Get().Remove(*_body); }

float RigidBody::Mass() const { return _body->Settings().mass; }
float RigidBody::Drag() const { return _body->Settings().drag; }
float RigidBody::AngularDrag() const { return _body->Settings().angularDrag; }
bool RigidBody::UsesGravity() const { return _body->Settings().usesGravity; }
bool RigidBody::IsKinematic() const { return _body->IsKinematic(); }
Axes RigidBody::FrozenPosition() const { return _body->Settings().frozenPosition; }
bool RigidBody::IsInterpolated() const { return _body->Settings().isInterpolated; }

RigidBody& RigidBody::SetMass(float mass) {
    if (Check(*this, std::isfinite(mass) && mass > 1e-6f, "mass")) _body->ChangeSettings().mass = mass;
    return *this;
}

Vec3 RigidBody::CenterOfMass() const {
    if (const std::optional<Vec3>& given = _body->Settings().centerOfMass) return *given;
    Settled(*_body);
    // Divides the scale out to match a centre that was given: an offset of 2 at scale 4 gives 0.5,
    // which WorldCenterOfMass multiplies back to 2.
    return _body->CenterOffset() / Object().WorldScale();
}

RigidBody& RigidBody::SetCenterOfMass(Vec3 local) {
    if (Check(*this, IsFinite(local), "centre of mass")) _body->ChangeSettings().centerOfMass = local;
    return *this;
}

Vec3 RigidBody::WorldCenterOfMass() const { return Position() + Rotation() * (CenterOfMass() * Object().WorldScale()); }

RigidBody& RigidBody::SetDrag(float drag) {
    if (Check(*this, std::isfinite(drag), "drag")) _body->ChangeSettings().drag = drag;
    return *this;
}

RigidBody& RigidBody::SetAngularDrag(float drag) {
    if (Check(*this, std::isfinite(drag), "drag")) _body->ChangeSettings().angularDrag = drag;
    return *this;
}

RigidBody& RigidBody::SetUsesGravity(bool uses) {
    _body->ChangeSettings().usesGravity = uses;
    return *this;
}

RigidBody& RigidBody::SetKinematic(bool kinematic) {
    _body->SetKinematic(kinematic);
    return *this;
}

RigidBody& RigidBody::FreezePosition(Axes axes) {
    _body->ChangeSettings().frozenPosition = axes;
    return *this;
}

RigidBody& RigidBody::FreezeRotation(Axes axes) {
    _body->ChangeSettings().frozenRotation = axes;
    return *this;
}

RigidBody& RigidBody::SetContinuousDetection(bool continuous) {
    _body->ChangeSettings().hasContinuousDetection = continuous;
    return *this;
}

RigidBody& RigidBody::SetInterpolated(bool interpolated) {
    _body->ChangeSettings().isInterpolated = interpolated;
    return *this;
}

Vec3 RigidBody::Position() const {
    // Takes over a move made on the scene object, so that the answer is not the pose before it.
    _body->AdoptObjectPose();
    return _body->CurrentPose().position;
}

Quat RigidBody::Rotation() const {
    _body->AdoptObjectPose();
    return _body->CurrentPose().rotation;
}

void RigidBody::SetPosition(Vec3 position) {
    if (Check(*this, IsFinite(position), "position")) _body->Teleport({position, Rotation()});
}

void RigidBody::SetRotation(Quat rotation) {
    if (Check(*this, IsFinite(rotation), "rotation")) _body->Teleport({Position(), Normalized(rotation)});
}

void RigidBody::MovePosition(Vec3 position) {
    // A body outside the simulation has no step to carry it to a destination, so it jumps at once.
    if (!_body->IsPresent()) return SetPosition(position);
    if (Check(*this, IsFinite(position), "position")) _body->Destination().position = position;
}

Vec3 RigidBody::Velocity() const { return FromBullet(_body->rigid.getLinearVelocity()); }
Vec3 RigidBody::AngularVelocity() const { return FromBullet(_body->rigid.getAngularVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Check(*this, std::isfinite(LengthSquared(velocity)), "velocity") || IsKinematic()) return;
    _body->rigid.setLinearVelocity(ToBullet(velocity));
    // Setting zero leaves a sleeping body asleep.
    if (velocity != Vec3{}) Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!Check(*this, std::isfinite(LengthSquared(velocity)), "velocity") || IsKinematic()) return;
    _body->rigid.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3{}) Wake();
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
    // The velocity at a point depends on its offset from the centre of mass, which must be
    // current.
    Settled(*_body);
    return _body->VelocityAt(point);
}

void RigidBody::AddForce(Vec3 force) {
    if (btRigidBody* rigid = Pushable(*_body, force)) rigid->applyCentralForce(ToBullet(force));
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
    if (btRigidBody* rigid = Pushable(*_body, force, point)) {
        // Bullet wants the point relative to the centre of mass: (3, 1, 0) with the centre at (1,
        // 1, 0) becomes (2, 0, 0). Pushable has already brought that centre up to date.
        rigid->applyForce(ToBullet(force), ToBullet(point) - rigid->getCenterOfMassPosition());
    }
}

void RigidBody::AddTorque(Vec3 torque) {
    if (btRigidBody* rigid = Pushable(*_body, torque)) rigid->applyTorque(ToBullet(torque));
}

void RigidBody::AddImpulse(Vec3 impulse) {
    // Changes the velocity at once, whereas a force gathers until the step: 10 N s on 2 kg adds 5
    // m/s, while 10 N over a step of 0.02 s adds 0.1.
    if (btRigidBody* rigid = Pushable(*_body, impulse)) rigid->applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    if (btRigidBody* rigid = Pushable(*_body, impulse, point)) {
        rigid->applyImpulse(ToBullet(impulse), ToBullet(point) - rigid->getCenterOfMassPosition());
    }
}

bool RigidBody::IsSleeping() const { return !_body->IsAwake(); }
void RigidBody::Wake() { _body->Wake(); }

}  // namespace engine
