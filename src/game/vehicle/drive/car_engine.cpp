/*
 * Runs the engine for one physics step: pedals first, then the revs that answer to them, then
 * turbo and boost. The results stay in the car's fields, where CurrentMotorTorque multiplies them
 * into the one factor that the transmission applies to the wheels. In gear the revs follow the
 * drive wheels, so torque comes back to them by way of the wheels' speed. A stopped engine skips
 * all this and waits for a pedal to crank it.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void CarController::AwakeEngine() {
    // Needs the list that AwakeTransmission fills. 150 N m over two drive wheels is 75 each; with
    // none the share is 0, not a division by zero.
    _torquePerWheel = _driveWheels.empty() ? 0 : Engine.MaxMotorTorque / static_cast<float>(_driveWheels.size());
    _boostAmount = Engine.BoostAmount;
    if (StartEngineInAwake) {
        _engineIsOn = true;
        _engineRpm = Engine.MinRPM;
    }
}

void CarController::StartEngine() {
    if (!_cranking.IsRunning()) _cranking = StartRoutine(CrankEngine());
}

Routine CarController::CrankEngine() {
    OnStartEngineAction.Raise(StartEngineDellay);
    _engineRpm = 0;
    for (float timer = 0; timer < StartEngineDellay;) {
        co_await NextFrame();
        timer += Clock::Delta();
        // Squared, so the revs creep first and then rush: with a MinRPM of 700 they are at 175
        // halfway through.
        _engineRpm = Engine.MinRPM * Square(Clamp01(timer / StartEngineDellay));
    }
    _engineRpm = Engine.MinRPM;
    // Health is the chance to catch: at 0.5, half of the tries fail on average. After a failure
    // UpdateStoppedEngine drops the revs to 0, and a pedal still held cranks again.
    _engineIsOn = Random::Chance(EngineHealth());
}

void CarController::StopEngine() {
    _engineRpm = 0;
    if (std::exchange(_engineIsOn, false)) OnStopEngineAction.Raise();
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (Random::Chance(probability)) BackFireAction.Raise();
}

float CarController::EngineHealth() const {
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1;
}

float CarController::CurrentMotorTorque() const {
    const float limit = Engine.SpeedLimit;
    // The speed limit fades the torque instead of cutting it: with a limit of 40 m/s it is whole
    // up to 20, half at 30 and gone at 40.
    return Engine.MotorTorqueFromRpmCurve.Evaluate(_engineRpm * 0.001f) * (1 + _turbo * Engine.TurboAdditionalTorque) *
           (_inBoost ? 1 + Engine.BoostAdditionalPower : 1) * (Steer.TCS > 0 ? _tractionFactor : 1) *
           (limit > 0 ? InverseLerp(limit, limit / 2, CurrentSpeed()) : 1);
}

void CarController::UpdateEngine() {
    if (!_engineIsOn) return UpdateStoppedEngine();

    ReadPedals();
    UpdateRevs();
    if (Engine.EnableTurbo) UpdateTurbo();
    _inBoost = Engine.EnableBoost && Driver() && Driver()->Boost() && _boostAmount > 0;
    if (_inBoost) _boostAmount = std::max(0.f, _boostAmount - Clock::Delta());
}

void CarController::UpdateStoppedEngine() {
    // The crank routine owns the revs while it runs; the reset below would pull them back to 0.
    if (_cranking.IsRunning()) return;
    _engineRpm = _turbo = _brake = _acceleration = _engineLoad = 0;
    _inBoost = false;
    const bool pressed = CarControl && std::max(CarControl->Acceleration(), CarControl->BrakeReverse()) > 0.5f;
    if (pressed && !IsWreck()) StartEngine();
}

void CarController::ReadPedals() {
    const ICarControl* driver = Driver();
    _acceleration = driver ? driver->Acceleration() : 0;
    _brake = driver ? driver->BrakeReverse() : 0;
    // From here on _acceleration means drive in the engaged gear. In reverse the brake pedal
    // drives, and the negative ratio gives the direction.
    if (Gearbox.AutomaticGearBox && _currentGear < 0) std::swap(_acceleration, _brake);

    _tractionFactor = 1;
    if (Steer.TCS > 0 && _acceleration > 0.1f && !_driveWheels.empty()) {
        float slip = 0;
        for (const Ref<Wheel>& wheel : _driveWheels) slip += wheel->ForwardSlipNormalized();
        // With TCS at 1, a mean slip of 1 still leaves full torque, 1.25 leaves half and 1.5 none.
        // A lower TCS lets the wheels slip more.
        _tractionFactor = InverseLerp(2, 1.5f, slip / static_cast<float>(_driveWheels.size()) + Steer.TCS / 2);
    }
    // Scaled after the traction test, so that its 0.1 threshold judges the pedal and not the
    // damage.
    _acceleration *= EngineHealth();
}

void CarController::UpdateRevs() {
    const float dt = Clock::Delta();
    if (_inCutOff && _cutOffTimer > 0) {
        _cutOffTimer -= dt;
        _engineRpm = Lerp(_engineRpm, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * dt);
    } else if (_inCutOff) {
        _engineRpm = Engine.TargetCutOffRPM;
        _inCutOff = false;
    }

    _engineLoad = 0;
    if (!_inCutOff) {
        _targetRpm = Clamp(WantedRpm(), Engine.MinRPM, Engine.MaxRPM);
        const bool pulling = std::abs(_acceleration) > 0.1f && _targetRpm > _engineRpm;
        const float rate = pulling ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
        // Taken before the revs move, while the gap is still there: 150 rpm short at full throttle
        // is a load of 0.5.
        _engineLoad = Clamp((_targetRpm - _engineRpm) / 300, -1, 1) * _acceleration;
        _engineRpm = Lerp(_engineRpm, _targetRpm, rate * dt);
    }

    if (_engineRpm >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        _inCutOff = true;
        _cutOffTimer = Engine.CutOffTime;
    }
}

/// In gear the engine follows its wheels; when they turn against it, or in neutral, it follows the throttle.
float CarController::WantedRpm() const {
    if (IsInMissingGear()) return 0;
    float sum = 0, attached = 0;
    for (const Ref<Wheel>& wheel : _driveWheels) {
        if (!wheel->IsEnabled()) continue;
        sum += wheel->RPM();
        ++attached;
    }
    const float wheelRpm = attached > 0 ? sum / attached : Engine.MinRPM;
    // Wheel speed and gear have the same sign when the car rolls the way its gear points, reverse
    // included. Uncoupled, full throttle aims 1000 rpm above the present revs and so climbs until
    // the cut, while half throttle settles at 1000 rpm.
    const bool coupled = wheelRpm * static_cast<float>(_currentGear) > 0 || InHandBrake();
    return coupled ? std::abs(wheelRpm * RatioOf(_currentGear)) : (_engineRpm + 1000) * _acceleration;
}

void CarController::UpdateTurbo() {
    const float revs = InverseLerp(0, Engine.CutOffRPM, _engineRpm);
    const float target = InChangeGear() || _acceleration < 0.2f ? 0 : revs;
    const float rate = target > _turbo ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    _turbo = Lerp(_turbo, target, rate * Clock::Delta());
}

}  // namespace game
