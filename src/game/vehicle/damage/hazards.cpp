/*
 * Kills cars that touch a hazard, and lets water swallow them. A solid hazard hands the contact to
 * the car's health as the car would have felt it. Water becomes a trigger soon after its first
 * car, so later ones come through OnTriggerBegin, which also slows them and hides their effects.
 */
#include "game/vehicle/damage/hazards.h"

#include "engine/physics/contact.h"
#include "engine/render/particle_system.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/effects/vehicle_vfx.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {
namespace {

using namespace engine;

/// False when it was no car that touched.
bool KillTouchingCar(const Contact& contact) {
    if (!contact.otherObject || !contact.otherObject->HasTag(kCarTag)) return false;
    const auto car = contact.otherObject->GetInParents<CarController>();
    if (!car) return false;

    Contact asTheCarFeltIt = contact;
    asTheCarFeltIt.otherBody = contact.ownCollider->Body();
    asTheCarFeltIt.otherObject = contact.ownCollider->Object();
    // Seen from the other side, velocity and normals are reversed: (0, 0, -10) becomes (0, 0, 10).
    asTheCarFeltIt.relativeVelocity *= -1;
    for (ContactPoint& point : asTheCarFeltIt.points) point.normal *= -1;
    car->CarHealth()->SetDie(&asTheCarFeltIt);
    return true;
}

}  // namespace

void CarKillerTrigger::OnContactBegin(const Contact& contact) { KillTouchingCar(contact); }

void WaterSurface::OnContactBegin(const Contact& contact) {
    if (KillTouchingCar(contact)) Swallow(contact.points.front().point);
}

void WaterSurface::OnTriggerBegin(Collider& other) {
    const Ref<SceneObject> parent = other.Object().Parent();
    const Ref<CarController> car = parent ? parent->Get<CarController>() : nullptr;
    // A car can enter with several colliders; once the first has killed it, the others cause no
    // second splash.
    if (!car || car->CarHealth()->IsDie()) return;
    car->CarHealth()->SetDie();
    if (const auto effects = parent->GetInChildren<CarVFX>()) effects->Object().SetActive(false);
    car->RB()->SetDrag(_inWaterDragStrength);
    Swallow(WithY(parent->Position(), _waterlineOffSet));
}

void WaterSurface::Swallow(Vec3 splashAt) {
    // The water stays solid for another 0.2 s after the hit.
    After(RealSeconds(0.2f), [this] { _collider->SetTrigger(true); });
    if (!_pfx_WaterSplash) return;
    _pfx_WaterSplash->Object().SetPosition(splashAt);
    _pfx_WaterSplash->Object().SetActive(true);
    _pfx_WaterSplash->Play();
}

}  // namespace game
