/*
 * Places the shadow at its rest pose while every wheel is on the ground, and otherwise casts a ray
 * down from the vehicle's middle to find where it belongs.
 */
#include "game/vehicle/effects/ground_shadow.h"

#include "engine/physics/physics.h"
#include "game/vehicle/drive/vehicle_controller.h"
#include "game/vehicle/vehicle_layers.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFadedAtHeight = 8;

}  // namespace

void GroundShadow::OnCreate() {
    _vehicle = Object().GetInParents<VehicleController>();
    _blob = Object().Get<BlobShadow>();
    _restPosition = Object().LocalPosition();
}

void GroundShadow::OnLateFrame() {
    // A vehicle without wheels also counts as grounded here.
    if (std::ranges::all_of(_vehicle->Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); })) {
        Object().SetLocalPose(_restPosition, kNoRotation);
        _blob->opacity = 1;
        return;
    }

    const SceneObject& body = _vehicle->Object();
    const auto hit = Physics::CastRay(
        body.PointToWorld(_vehicle->Bounds().Center()), -kUp, kFadedAtHeight,
        {.layers = LayerMask::AllBut({kVehicleLayer, kIgnoreRaycastLayer}), .ignoredBody = _vehicle->RB()});
    // Full at 1 m, half at 4.5 m and gone at 8 m. With no hit the old pose stays, unseen at
    // opacity 0.
    _blob->opacity = hit ? InverseLerp(kFadedAtHeight, 1, hit->distance) : 0;
    // Tilts with the ground but takes only the heading from the body, so a roll does not turn the
    // shadow over.
    if (hit) Object().SetPose(hit->point, FromToRotation(kUp, hit->normal) * Euler(0, body.EulerAngles().y, 0));
}

}  // namespace game
