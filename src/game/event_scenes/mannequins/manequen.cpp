/*
 * Holds a mannequin's bones kinematic until a part reports enough damage, then frees them, pushes
 * the spine and leaves the clearing away to PartLifetime. Damageable and detachable parts share
 * one handler, which acts once.
 */
#include "game/event_scenes/mannequins/manequen.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

void Manequen::OnEnable() {
    for (const Ref<RigidBody>& bone : _rigidbodys) bone->SetKinematic(true);
    for (const Ref<DamageableObject>& part : _damageableObjects) Listen(part->OnTakeDamage, &Manequen::TakeDamage);
    for (const Ref<DetachableObject>& part : _detachableObjects) Listen(part->OnTakeDamage, &Manequen::TakeDamage);
}

void Manequen::TakeDamage(float force, SceneObject&, Ref<RigidBody> loosePart) {
    // The force is tested first, so a weak hit does not use up the single fall. Exactly _minDamage
    // is enough.
    if (force < _minDamage || std::exchange(_isTakeDamage, true)) return;
    Object().SetParent(nullptr);
    // The bones are freed before the push, because a kinematic body does not respond to impulses.
    for (const Ref<RigidBody>& bone : _rigidbodys) bone->SetKinematic(false);
    Push(loosePart);
    _renderingPart->Add<PartLifetime>().SetRoot(Object());
}

void Manequen::Push(Ref<RigidBody> loosePart) {
    // With no loose part to give a direction, the push is fixed: at a _force of 100, 50 N s up and
    // 100 along z.
    if (!loosePart) return _spine->AddImpulse(Vec3{0, 0.5f, 1} * _force);
    if (!_damageController || !_damageController->Rigidbody()) return;
    _spine->SetVelocity(_damageController->Rigidbody()->Velocity());
    // Only the part's direction counts here, not its speed.
    _spine->AddImpulse(Normalized(loosePart->Velocity()) * _force);
}

void ManequenPart::OnContactBegin(const Contact& contact) {
    if (contact.otherObject && contact.otherObject->Layer() == _floorLayer) Object().SetLayer(kVehicleLayer);
}

}  // namespace game
