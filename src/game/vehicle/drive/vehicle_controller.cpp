/*
 * Keeps the motion state of a vehicle and answers the rest of the game's questions about it.
 * OnCreate measures the meshes once, and both the detection box and Size rest on that result. The
 * physics step then refreshes speed, slide angle and ground contact, and the getters hand these
 * out until the next step. ResetVehicle raises one event before its push and one after, so
 * listeners can act on either side of it.
 */
#include "game/vehicle/drive/vehicle_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/balance.h"
#include "game/vehicle/effects/vehicle_sfx.h"
#include "game/vehicle/vehicle_layers.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void VehicleController::OnCreate() {
    _body = Object().Get<RigidBody>();
    _body->SetCenterOfMass(COM->LocalPosition());
    MeasureBounds();

    SceneObject& detection = Object().AddChild("Collider for AI detection");
    detection.SetLayer(kDetectionLayer);
    const Construction untilItIsATrigger;
    detection.Add<BoxCollider>(_bounds.Size(), _bounds.Center()).SetTrigger(true);
}

void VehicleController::MeasureBounds() {
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    Ref<MeshRenderer> largest;
    // Starts below zero so that even a mesh of no size can become the largest.
    float largestSize = -1;
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
        // The box goes from mesh space through world space into this object's space, so the result
        // does not depend on where the vehicle stands.
        const engine::Bounds box =
            renderer->mesh->LocalBounds().Transformed(toLocal * renderer->Object().WorldMatrix());
        _bounds.Include(box);
        if (const float size = LengthSquared(box.Size()); size > largestSize) {
            largestSize = size;
            largest = renderer;
        }
    }
    if (BaseViews.empty() && largest) BaseViews = {largest};
}

void VehicleController::OnPhysicsStep() {
    const Vec3 velocity = _body->Velocity();
    const Vec3 flat = WithY(Inverse(_body->Rotation()) * velocity, 0);
    _speed = Length(velocity);
    _prevVelocityAngle = _velocityAngle;
    // Zero is straight ahead, 90 to the right and 180 backwards: a flat velocity of (1, 0, 1)
    // gives 45. Below 0.1 m/s the angle is held at 0, as the direction would be mostly noise.
    _velocityAngle = LengthSquared(flat) > 0.01f ? std::atan2(flat.x, flat.z) * kRadToDeg : 0;
    _isGrounded = std::ranges::any_of(Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

Ref<Wheel> VehicleController::FirstWheel(bool rear) const {
    const auto found = std::ranges::find(Wheels, rear, &Wheel::rareWheel);
    return found == Wheels.end() ? nullptr : *found;
}

float VehicleController::Size() const {
    const Vec3 edges = _bounds.Size();
    return std::max({edges.x, edges.y, edges.z});
}

Ref<VehicleSFX> VehicleController::VehicleSFX() {
    if (!_vehicleSFX) _vehicleSFX = Object().GetInChildren<game::VehicleSFX>();
    return _vehicleSFX;
}

float VehicleController::SpeedInHour() const {
    return _speed * (B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? C::KPHMult : C::MPHMult);
}

int VehicleController::VehicleDirection() const {
    // Needs the speed test first, because the angle is also 0 for a standing vehicle and would
    // read as forwards. At 5 m/s an angle of 120 gives -1, and so does exactly 90.
    if (_speed < 1) return 0;
    return std::abs(_velocityAngle) >= 90 ? -1 : 1;
}

bool VehicleController::VehicleIsVisible() {
    constexpr float kCheckInterval = 0.5f;
    if (_visibilityCheck.Take(kCheckInterval)) {
        _vehicleIsVisible =
            std::ranges::any_of(BaseViews, [](const Ref<MeshRenderer>& view) { return view->IsVisible(); });
    }
    return _vehicleIsVisible;
}

void VehicleController::ResetVehicle() {
    BeforeResetVehicleAction.Raise();
    const Vec3 toss{Random::Value(), 1, Random::Value()};
    // The mass cancels out, so light and heavy vehicles alike gain 3 m/s upwards.
    _body->AddImpulse(toss * 3.f * _body->Mass());
    _body->SetAngularVelocity(toss * 5.f);
    AfterResetVehicleAction.Raise();
}

void VehicleController::RestoreVehicle() {
    if (const auto damage = Object().Get<VehicleDamageController>()) {
        damage->FixCar(-1);
    } else {
        Log::Error("VehicleDamageController component not found");
    }
}

}  // namespace game
