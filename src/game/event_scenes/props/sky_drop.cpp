/*
 * Takes a car through a long fall: one trigger puts it at a random spot high up and keeps it from
 * drifting sideways for a moment, then layers of cloud put the next landing place below the car as
 * it passes. The layers share the current plane through VarStatic::planeDel, so that each can
 * clear away the one before.
 */
#include "game/event_scenes/props/sky_drop.h"

#include "engine/core/random.h"
#include "game/event_scenes/props/tagged_car.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/camera/camera_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr int kDropSpread = 285;
constexpr float kDropHeight = 3000;
constexpr float kHoldSeconds = 3;
constexpr float kOldGroundSeconds = 4;

constexpr float kLowestLandingCloud = 2000;
constexpr float kPlaneDepth = 200;
constexpr float kCloudDepth = 240;
constexpr float kOldPlaneSeconds = 5;

void AllowCameraRotation(bool allowed) {
    if (CameraController::Instance) CameraController::Instance->ActivePreset().EnableRotation = allowed;
}

}  // namespace

void InSky::OnTriggerBegin(Collider& other) {
    const Ref<SceneObject> car = TaggedCar(other);
    // Each of a car's colliders enters by itself.
    if (!car || rgPlayer) return;
    // Holding the body here also blocks further entries until HoldStraight() empties the field.
    rgPlayer = car->Get<RigidBody>();
    rgPlayer->FreezePosition({.x = true, .z = true}).SetContinuousDetection(true);

    const Vec3 top{Random::Int(-kDropSpread, kDropSpread), kDropHeight, Random::Int(-kDropSpread, kDropSpread)};
    const SceneObject& start = Nevada.Instantiate(top);
    car->SetPose(start.Position(), start.Rotation());
    Destroy(delNevada, kOldGroundSeconds);
    StartRoutine(HoldStraight());
}

Routine InSky::HoldStraight() {
    if (PanelClose) PanelClose->SetActive(true);
    AllowCameraRotation(false);
    co_await Seconds(kHoldSeconds);
    if (PanelClose) PanelClose->SetActive(false);
    // Emptying the field as the freeze is lifted lets the trigger take a car again.
    if (rgPlayer) std::exchange(rgPlayer, {})->FreezePosition({});
    AllowCameraRotation(true);
}

void ColliderCloud::OnTriggerBegin(Collider& other) {
    const Ref<SceneObject> car = TaggedCar(other);
    if (!car || std::exchange(flag, true)) return;
    // Must come before the assignment below, or the new plane would be the one that is removed.
    Destroy(VarStatic::planeDel, kOldPlaneSeconds);
    // A car at 2500 gets its plane at 2300 and the next cloud at 2260. At 2000 or lower nothing
    // more is made, which ends the chain.
    if (const Vec3 position = car->Position(); position.y > kLowestLandingCloud) {
        const Quat halfTurn = Euler(0, 180, 0);
        VarStatic::planeDel = plane.Instantiate(position - kUp * kPlaneDepth, halfTurn);
        cloud.Instantiate(position - kUp * kCloudDepth, halfTurn);
    }
    Destroy(Object());
}

}  // namespace game
