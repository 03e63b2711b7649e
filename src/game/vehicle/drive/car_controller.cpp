/*
 * Runs a car's physics step, sets the car down elsewhere and hitches trailers. `Init` gathers the
 * driver, steering wheels and damage controller; a stored set-up can then replace the engine and
 * gearbox. Each step updates the base vehicle, then engine, transmission, brakes and steering,
 * until a wreck comes to rest and the component switches itself off. Triggers only note which
 * trailer is in reach; `TryConnectDisconnectTrailer` does the coupling.
 */
#include "game/vehicle/drive/car_controller.h"

#include "engine/core/clock.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/car_settings.h"
#include "game/vehicle/drive/trailer_controller.h"
#include "game/vehicle/wheels/wheel.h"
#include "platform/realtime/network_view.h"

namespace game {

using namespace engine;

void CarController::OnCreate() {
    VehicleController::OnCreate();
    Init(false);
}

void CarController::Init(bool devUpdate) {
    // Later calls end here unless `devUpdate` asks for a new set-up; a driver already set is kept
    // even then.
    if (std::exchange(_isInited, true) && !devUpdate) return;
    if (!CarControl) CarControl = Object().Get<ICarControl>();
    AwakeTransmission();
    AwakeEngine();
    _steeringWheels = Wheels;
    std::erase_if(_steeringWheels, [](const Ref<Wheel>& wheel) { return !wheel->IsSteeringWheel(); });
    _damageController = Object().Get<VehicleDamageController>();
    if (SteerWheel) _steerWheelStartXAngle = SteerWheel->LocalEulerAngles().x;
}

void CarController::InitSettings(const CarSettings& settings, bool /*devSettings*/) {
    Engine = settings.Engine;
    Gearbox = settings.Gearbox;
    for (const Ref<Wheel>& wheel : Wheels) wheel->slip = settings._wheelPumpUp;
    InitCar();
    _damageController->durability = settings.durability;
}

Ref<platform::NetworkView> CarController::NetworkView() const {
    if (!_networkView) _networkView = Object().Get<platform::NetworkView>();
    return _networkView;
}

void CarController::OnPhysicsStep() {
    constexpr float kAtRest = 0.0002f;
    if (IsWreck() && CurrentSpeed() < kAtRest) return SetEnabled(false);

    VehicleController::OnPhysicsStep();
    UpdateEngine();
    UpdateTransmission();
    UpdateBrakes();
    UpdateSteering();
    if (SteerWheel) {
        // A share of full lock: 15 of 30 degrees, with a maximum of 180, turns the rim by 90. The
        // turn acts first and the starting tilt after it.
        const float turn = _steerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
        SteerWheel->SetLocalRotation(AngleAxis(_steerWheelStartXAngle, kRight) * AngleAxis(turn, -kForward));
    }
    // Hourly speed times seconds: 72 over a step of 0.02 s adds 0.0004.
    _distanceTraveled += SpeedInHour() * Clock::Delta() / 3600;
}

bool CarController::IsWreck() const { return carHealth && carHealth->IsDie(); }

Routine CarController::SetRespawn() {
    _isRespawn = true;
    co_await Seconds(2);
    _isRespawn = false;
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    _engineRpm = Engine.MinRPM;
    SetCurrentGear(0);
}

void CarController::RestoreVehicle() {
    VehicleController::RestoreVehicle();
    OnRespawnVehile.Raise(*this);
}

void CarController::Place(Vec3 position, float yaw, float speed) {
    BeforeResetVehicleAction.Raise();
    RB()->SetPosition(position);
    RB()->SetRotation(Euler(0, yaw, 0));
    // The rotation has to be set first, since the speed runs along the new heading.
    RB()->SetVelocity(Object().Forward() * speed);
    RB()->SetAngularVelocity({});
    for (const Ref<Wheel>& wheel : Wheels) wheel->WheelCollider().SetRollingSpeed(speed);
    VehicleController::OnPhysicsStep();  // Or the jump would pass for a slide.
    _steerAngle = 0;

    // Picks a gear to suit the speed: with a shift point of 6000 and wheels at 600 rpm, a ratio of
    // 12 gives 7200 and moves up, while 7 gives 4200 and stays.
    int gear = speed > 0 ? 1 : 0;
    const float wheelRpm = Wheels.front()->RPM();
    while (gear < TopGear() && wheelRpm * RatioOf(gear) > Engine.RPMToNextGear) ++gear;
    SetCurrentGear(gear);
    if (_engineIsOn) _engineRpm = Clamp(wheelRpm * RatioOf(_currentGear), Engine.MinRPM, Engine.MaxRPM);
    AfterResetVehicleAction.Raise();
}

// The body is part of the test because `OnTriggerBegin` goes through it to find the trailer.
bool CarController::IsHitch(const Collider& collider) const {
    return TrailerConnectorMask.Has(collider.Object().Layer()) && collider.Body();
}

void CarController::OnTriggerBegin(Collider& other) {
    if (!IsHitch(other)) return;
    _canConnectTrailer = true;
    _nearestTrailer = other.Body()->Object().Get<TrailerController>();
}

void CarController::OnTriggerEnd(Collider& other) {
    // While coupled, leaving the trigger forgets nothing, so the same trailer can be hitched again
    // after letting go.
    if (!IsHitch(other) || _connectedTrailer) return;
    _canConnectTrailer = false;
    _nearestTrailer = nullptr;
}

void CarController::TryConnectDisconnectTrailer() {
    if (_connectedTrailer) {
        // The field is emptied before the trailer is told, so the car already counts as free
        // during that call.
        std::exchange(_connectedTrailer, nullptr)->ConnectVehicle(nullptr);
    } else if (_nearestTrailer) {
        _connectedTrailer = _nearestTrailer;
        _connectedTrailer->ConnectVehicle(this);
    } else {
        return;
    }
    OnConnectTrailer.Raise();
}

}  // namespace game
