#include "game/multiplayer/car_network.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

/// Seconds that a record may be late before the owner counts as silent.
constexpr float kSilenceMargin = 0.1f;
/// Seconds. A record's time is the sender's word, and an absurd one must not fling the car out of the world.
constexpr float kLongestLag = 2;

/// m/s. The fastest car, with its boost on and downhill, reached 68.6 m/s; upgrades and falls may add to that.
constexpr float kFastestCar = 70;
constexpr float kTopSpeed = 1.25f * kFastestCar;
/// Radians a second: a car that rolls over turns at a few.
constexpr float kFastestSpin = 15;
/// Seconds of driving at top speed that a target may save up, for records that come late and then all at once.
constexpr float kLongestBurst = 0.5f;
/// Seconds after a jump in which the copy's contacts are no hits.
constexpr float kJumpGrace = 0.1f;

/// Seconds since the owner sent a record, by the owner's word. A time that is no number is no claim, and counts as
/// none.
float LagOf(double sentAt) {
    const double lag = std::abs(Realtime::Client().ServerTime() - sentAt);
    return std::isfinite(lag) ? static_cast<float>(std::min<double>(lag, kLongestLag)) : 0.f;
}

}  // namespace

bool CarNetwork::HasJustJumped(const SceneObject& car) {
    const Ref<CarNetwork> copy = car.Get<CarNetwork>();
    return copy && Clock::Time() - copy->_jumpedAt < kJumpGrace;
}

void CarNetwork::OnCreate() {
    carController = Object().Get<CarController>();
    rigidbody = Object().Get<RigidBody>();
    networkView = Object().Get<NetworkView>();
}

void CarNetwork::OnEnable() {
    Listen(CarManager::OnClientRespawn, &CarNetwork::CarManager_OnClientRespawn);
    Listen(NetworkManager::OnPlyerAdd, &CarNetwork::NetworkManager_OnPlyerAdd);
    Listen(RaiseEventSender::OnGetEvent, &CarNetwork::RaiseEventSender_OnGetEvent);
    Listen(CarHealth::OnDieCarControllerStatic, &CarNetwork::CarHealth_OnDieCarControllerStatic);
}

void CarNetwork::OnStart() {
    if (!VarStatic::Multyplayer) {
        Destroy(std::exchange(networkView, nullptr));
        Destroy(Ref(this));
        return;
    }
    netPosition = rigidbody->Position();
    netRotation = rigidbody->Rotation();
}

void CarNetwork::OnDisable() {
    // A car without an id, as on the garage's stand, was never announced.
    if (VarStatic::Multyplayer && networkView && networkView->ViewId() != 0) networkView->DestroyEverywhere();
}

bool CarNetwork::NoteSerialisation() {
    isIdle = false;
    rateDiff = Clock::Time() - lastTimeNetUpdate;
    if (!carController || !carController->CarControl) {
        Log::Error("{} has no {}", Describe(), carController ? "control source" : "car");
        return false;
    }
    lastTimeNetUpdate = Clock::Time();
    return true;
}

Payload CarNetwork::WriteStream() {
    if (!NoteSerialisation()) return {};
    const ICarControl& control = *carController->CarControl;
    return {rigidbody->Velocity(),  rigidbody->AngularVelocity(),
            rigidbody->Position(),  rigidbody->Rotation(),
            control.Acceleration(), control.Horizontal(),
            control.BrakeReverse(), control.Pitch(),
            control.HandBrake(),    control.Boost()};
}

void CarNetwork::ReadStream(const Payload& record, double sentAt) {
    if (!record.Is<Vec3, Vec3, Vec3, Quat, float, float, float, float, bool, bool>()) {
        return Log::Warning("Dropped a malformed stream record for view {}", networkView->ViewId());
    }
    if (!NoteSerialisation()) return;

    const Vec3 velocity = ClampLength(record.Get<Vec3>(0), kTopSpeed);
    const float lag = LagOf(sentAt);
    rigidbody->SetVelocity(velocity);
    rigidbody->SetAngularVelocity(ClampLength(record.Get<Vec3>(1), kFastestSpin));
    netPosition = Reachable(record.Get<Vec3>(2) + velocity * lag);
    netRotation = Normalized(record.Get<Quat>(3));

    const auto control = [&](std::size_t index) { return Clamp(record.Get<float>(index), -1, 1); };
    carController->CarControl->SetParameters(/*acceleration=*/control(4), /*brakeReverse=*/control(6),
                                             /*horizontal=*/control(5), /*pitch=*/control(7), record.Get<bool>(8),
                                             record.Get<bool>(9));
}

Vec3 CarNetwork::Reachable(Vec3 claim) {
    if (!IsFinite(claim)) return netPosition;
    const float now = Clock::Time();
    _reach = std::min(_reach + kTopSpeed * (now - std::exchange(_reachAt, now)), kTopSpeed * kLongestBurst);
    if (!std::exchange(_hasTarget, true)) return claim;
    const Vec3 step = claim - netPosition;
    const float length = Length(step);
    const float taken = std::min(length, _reach);
    _reach -= taken;
    return taken < length ? netPosition + step * (taken / length) : claim;
}

void CarNetwork::OnPhysicsStep() {
    if (!isUpdate || !VarStatic::Multyplayer || !networkView || networkView->IsMine()) return;

    // The further off the copy is, the harder it is pulled.
    const Vec3 position = rigidbody->Position();
    const Quat rotation = rigidbody->Rotation();
    const float distance = Distance(position, netPosition);
    rigidbody->SetRotation(Lerp(rotation, netRotation, Angle(rotation, netRotation) * Clock::Delta()));
    if (distance < DISTANCE_TO_TELEPORT) {
        rigidbody->SetPosition(Lerp(position, netPosition, distance * Clock::Delta()));
    } else {
        rigidbody->SetPosition(netPosition);
        NoteJump();
    }

    if (!isIdle && Clock::Time() - lastTimeNetUpdate >= rateDiff + kSilenceMargin) {
        isIdle = true;
        carController->CarControl->SetParameters(0, 0, 0, 0, false, false);
    }
}

void CarNetwork::RaiseEventSender_OnGetEvent(EventType code, const RoomEvent& event) {
    if (code != EventType::SEND_HEALTH || !networkView || event.data.Get<int>(0) != networkView->ViewId()) return;
    netPosition = Reachable(event.data.Get<Vec3>(2));
    netRotation = Euler(event.data.Get<Vec3>(3));
    Object().SetPose(netPosition, netRotation);
    NoteJump();
}

void CarNetwork::NetworkManager_OnPlyerAdd(const RoomPlayer& /*player*/) {
    // A newcomer changes nothing here: the copy goes on being pulled, for only a respawn that moves it stops that, and
    // its owner's records reach the newcomer as they reach everybody.
}

void CarNetwork::CarHealth_OnDieCarControllerStatic(CarController& car) {
    if (carController == &car) _isDueToRespawn = true;
}

void CarNetwork::CarManager_OnClientRespawn(CarController& car, bool isRespawning) {
    if (carController != &car) return;
    isUpdate = !isRespawning;
    // The roster has put the car on its spawn point, and from there it must be driven like any other.
    netPosition = rigidbody->Position();
    netRotation = rigidbody->Rotation();
    _hasTarget = true;
    _reach = 0;
    _reachAt = Clock::Time();
    _isDueToRespawn = false;
    NoteJump();
}

}  // namespace game
