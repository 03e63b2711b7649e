/*
 * Holds two small helpers for a vehicle's parts: one sets the body's centre of mass once at the
 * start, the other turns its object towards a target every frame.
 */
#include "game/vehicle/drive/vehicle_fittings.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"

namespace game {

using namespace engine;

void SetCOMRB::OnStart() {
    if (const auto body = Object().Get<RigidBody>()) {
        body->SetCenterOfMass(ComPos);
    } else {
        Log::Error("[{}.SetCOMRB] Without Rigidbody", Object().Name());
        Destroy(this);
    }
}

void LookAtComponent::OnFrame() {
    // Indexed by Direction, so the order must match that enum.
    static const Vec3 directions[] = {kUp, -kUp, -kRight, kRight, kForward, -kForward};
    if (!LookAtTransform) return;
    const Vec3 up = directions[static_cast<int>(UpWorld)];
    Object().SetRotation(LookRotation(LookAtTransform->Position() - Object().Position(), up));
}

}  // namespace game
