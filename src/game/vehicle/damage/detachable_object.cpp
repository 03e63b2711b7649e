/*
 * Takes a car part from fixed to loose to fallen off, and back again. SetDamageForce wears it down
 * until SetAsLoose gives it a body of its own, takes its mass off the car and hangs it on a hinge.
 * From then on OnFrame breaks its child parts and watches the hinge, and OnJointBreak cuts it
 * free. SetAsFix undoes this with the pose, parent and colliders that OnCreate recorded. While it
 * has a body, the part passes its contacts on to the car.
 */
#include "game/vehicle/damage/detachable_object.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/vehicle_controller.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

void PartLifetime::OnFrame() {
    // Visibility is first asked once the time has run out; a part still in view then stays until
    // it is not visible.
    if (_timer < _lifetime) {
        _timer += Clock::Delta();
    } else if (_root && !Object().Get<MeshRenderer>()->IsVisible()) {
        _root->SetActive(false);
    }
}

void DetachableObject::OnCreate() {
    _startParent = Object().Parent();
    _startLocalPosition = Object().LocalPosition();
    _startRotationQuaternion = Object().LocalRotation();
    _looseHealth = LooseForce;
    _destroyableChilds = Object().GetAllInChildren<DamageableObject>();
    _colliders = _collidersOffWhenFixed = Object().GetAllInChildren<Collider>();
    // Keeps those that were off at the start, which SetAsFix must switch off again after
    // SetAsLoose has enabled them all.
    std::erase_if(_collidersOffWhenFixed, [](const Ref<Collider>& collider) { return collider->IsEnabled(); });
    for (const SceneObject* ancestor = Object().ParentOrNull(); ancestor; ancestor = ancestor->ParentOrNull()) {
        // No break: the topmost body among the ancestors wins.
        if (const auto body = ancestor->Get<RigidBody>()) _parentBody = body;
    }
    _damageController = Object().GetInParents<VehicleDamageController>();
    if (_damageController) _vehicle = _damageController->Object().Get<VehicleController>();
}

void DetachableObject::OnStart() {
    if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::SetDamageForce(float force) {
    if (_isLoose || LooseForce <= 0) return;
    if (UseLoseHealth) _looseHealth -= force;
    // With `LooseForce` 1, blows of 0.4 and 0.7 add up and work the part loose; counted singly,
    // neither would.
    if (UseLoseHealth ? _looseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    if (std::exchange(_isLoose, true)) return;
    _body = Object().Add<RigidBody>().SetMass(Mass).SetDrag(Drag).SetAngularDrag(AngularDrag);
    if (!_parentBody) {
        Object().SetParent(nullptr);
        return OnLoose.Raise(*this, true);
    }

    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(true);
    _parentBody->SetMass(_parentBody->Mass() - Mass);
    // The object is shown a little behind the simulation, where the part must start.
    _body->SetInterpolated(_parentBody->IsInterpolated());
    const SceneObject& car = _parentBody->Object();
    // Carries the shown offset over to the simulated pose: with an unrotated car shown at z = 10
    // but simulated at 10.2, a part shown at 12 starts at 12.2.
    const Vec3 offset = car.DirectionToLocal(Object().Position() - car.Position());
    _body->SetRotation(_parentBody->Rotation() * Inverse(car.Rotation()) * Object().Rotation());
    _body->SetPosition(_parentBody->Position() + _parentBody->Rotation() * offset);
    // Needs the position set above, since a turning car moves at a different speed at each point.
    _body->SetVelocity(_parentBody->VelocityAt(_body->WorldCenterOfMass()));
    _body->SetAngularVelocity(_parentBody->AngularVelocity());
    if (!Joints.empty()) Hang(Random::Pick(Joints));

    OnTakeDamage.Raise(BreakForce, Object(), _body);
    OnTakeDamageDO.Raise(*this);
}

void DetachableObject::Hang(const PartJoint& joint) {
    _hinge = Object().Add<HingeJoint>();
    if (joint.useLimits) _hinge->SetLimits(HingeLimits{joint.minLimit, joint.maxLimit, joint.bounciness});
    if (joint.useSpring)
        _hinge->SetSpring(HingeSpring{joint.springForce, joint.springDamper, joint.springTargetPosition});
    _hinge->Connect({.connectedBody = _parentBody,
                     .anchor = joint.hingeAnchor,
                     .connectedAnchor = joint.hingeAnchor + _startLocalPosition,
                     .axis = joint.hingeAxis,
                     .breakForce = BreakForce});
}

void DetachableObject::OnFrame() {
    // On the first frame after a repair, a part that is off by 0.00001 or more is set back
    // exactly; otherwise the partly mended rotation from SetAsFix stays.
    if (std::exchange(_isFixed, false) && !_isLoose &&
        LengthSquared(Object().LocalPosition() - _startLocalPosition) >= 1e-10f)
        Object().SetLocalPose(_startLocalPosition, _startRotationQuaternion);
    if (!_isLoose) return;
    if (!std::exchange(_childsIsDestroyed, true)) {
        for (const Ref<DamageableObject>& child : _destroyableChilds) child->Kill();
    }
    if (!_hinge || HasHingeDrifted()) OnJointBreak(0);
}

/// Measured between the bodies: the objects are each shown at their own moment between two steps.
bool DetachableObject::HasHingeDrifted() const {
    const auto inWorld = [](const RigidBody& body, Vec3 local) { return body.Position() + body.Rotation() * local; };
    // The two anchors meet while the hinge holds, so a gap of over 0.5 is taken as a break.
    const JointMount& mount = _hinge->Mount();
    return _parentBody && Distance(inWorld(*_body, mount.anchor), inWorld(*_parentBody, *mount.connectedAnchor)) > 0.5f;
}

void DetachableObject::OnJointBreak(float /*force*/) {
    // OnFrame and the engine can both report the break. Being disabled marks it as handled, until
    // FixCar enables the part again.
    if (!IsEnabled()) return;
    SetEnabled(false);
    Destroy(_hinge);
    _isDetached = true;
    if (SetNewLayerAfterDetach) Object().SetLayer(LayerAfterDetach);
    Object().SetParent(nullptr);
    MoveCollidersTo(kDebrisLayer);
    OnLoose.Raise(*this, true);
}

void DetachableObject::SetAsFix(float health) {
    _isLoose = false;
    DestroyNow(_hinge);
    for (const Ref<Collider>& collider : _collidersOffWhenFixed) collider->SetEnabled(false);
    // Must come before the body goes: only a part that has one took mass off the car, so mending a
    // fixed part adds none.
    if (_body && _parentBody) _parentBody->SetMass(_parentBody->Mass() + Mass);
    DestroyNow(_body);

    if (Object().Parent() != _startParent) Object().SetParent(_startParent);
    // The pose is relative to the parent restored above. Health 1 straightens the part; 0.5 leaves
    // it about half as crooked as it was.
    Object().SetLocalPose(_startLocalPosition, Lerp(Object().LocalRotation(), _startRotationQuaternion, health));
    OnLoose.Raise(*this, false);
    MoveCollidersTo(kVehicleLayer);
    _isFixed = true;
    // Its glass and lamps are mended with the car, and break again when it comes off again.
    _childsIsDestroyed = false;
}

void DetachableObject::MoveCollidersTo(int layer) {
    for (const Ref<Collider>& collider : _colliders) collider->Object().SetLayer(layer);
}

void DetachableObject::AddPartLifetime() {
    const auto renderer = Object().GetInChildren<MeshRenderer>();
    if (!renderer) return;
    OnFix();
    _partLifetime = renderer->Object().Add<PartLifetime>();
    _partLifetime->SetRoot(Object());
}

void DetachableObject::OnFix() { DestroyNow(_partLifetime); }

void DetachableObject::SetActiveObject() {
    OnFix();
    Object().SetActive(true);
}

void DetachableObject::OnContactBegin(const Contact& contact) {
    if (!_body) return;
    if (_damageController) _damageController->OnContactBegin(contact);
    if (_vehicle) _vehicle->OnContactBegin(contact);
}

void DetachableObject::OnContactStay(const Contact& contact) {
    if (_body && _damageController) _damageController->OnContactStay(contact);
}

}  // namespace game
