/*
 * Breaks props when a vehicle enters their trigger: Destruction swaps a whole model for loose
 * parts, and GravityOff pushes crates away and lets them float for a while.
 */
#include "game/event_scenes/props/breakables.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

void Destruction::OnTriggerBegin(Collider& other) {
    if (other.Object().Layer() != kVehicleLayer) return;
    _fullGO->SetActive(false);
    for (const Ref<SceneObject>& part : _listParts) part->SetActive(true);
    for (const Ref<RigidBody>& body : Object().GetAllInChildren<RigidBody>()) {
        body->SetKinematic(false);
        if (const Ref<Collider> collider = body->Object().Get<Collider>()) collider->SetEnabled(true);
    }
    // Comes after the loop, so that a collider on this very object ends switched off even if the
    // loop switched it on.
    for (const Ref<Collider>& collider : Object().GetAll<Collider>()) collider->SetEnabled(false);
    ++i;
}

void GravityOff::OnTriggerBegin(Collider& other) {
    // The tag is tested first, so that something other than a car does not use up the one
    // scattering.
    if (!other.Object().HasTag(kCarTag) || std::exchange(_isBroken, true)) return;
    const float speed = other.Body() ? Length(other.Body()->Velocity()) : 0;
    const std::vector<Ref<RigidBody>> crates = Object().GetAllInChildren<RigidBody>();
    for (const Ref<RigidBody>& crate : crates) {
        crate->SetUsesGravity(false);
        // A crate 2 m from a car at 10 m/s gets 20 N with a scaler of 1, and farther crates get
        // more. Without a body the speed is 0, and the crates only lose their weight.
        crate->AddForce((crate->Position() - other.Object().Position()) * (_velocityScaler * speed));
    }
    After(RealSeconds(_gravityOffDelay), [crates] {
        for (const Ref<RigidBody>& crate : crates) {
            // A crate may have been destroyed during the delay.
            if (crate) crate->SetUsesGravity(true);
        }
    });
}

}  // namespace game
