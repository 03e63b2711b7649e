/*
 * Carries the engine's torque to the drive wheels, picks the gears and sets the brakes. Torque
 * goes out first in a step, with the gear as it stands; a shift made afterwards starts a timer,
 * and until that runs out the wheels get no drive. The gear number itself changes at the start of
 * the shift. An automatic gearbox then shifts by revs, and by pedals into and out of neutral.
 */
#include "engine/core/clock.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void CarController::AwakeTransmission() {
    // Reverse is stored negative, so the same product that drives forward drives backward. Gear
    // number plus 1 is the index, which is why the gear must stay between -1 and TopGear.
    _allGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
    for (const float ratio : Gearbox.GearsRatio) _allGearsRatio.push_back(ratio * Gearbox.MainRatio);
    SetCurrentGear(_currentGear);  // The gearbox may have fewer gears now.

    _driveWheels.clear();
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->DriveWheel) {
            _driveWheels.push_back(wheel);
        } else if (wheel->IsInited()) {
            wheel->SetMotorTorque(0, true);  // It may have been driven until now.
        }
    }
}

void CarController::SetCurrentGear(int gear) {
    gear = std::clamp(gear, -1, TopGear());
    if (std::exchange(_currentGear, gear) != gear) OnChangeGearAction.Raise(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || _currentGear >= TopGear()) return;
    SetCurrentGear(_currentGear + 1);
    _changeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || _currentGear < 0) return;
    SetCurrentGear(_currentGear - 1);
    _changeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::UpdateTransmission() {
    DriveTheWheels();
    if (InChangeGear()) _changeGearTimer -= Clock::Delta();
    if (InChangeGear() || !Gearbox.AutomaticGearBox) return;
    ShiftByRevs();
    ShiftByPedals();
}

/// A wheel that outruns the engine is held back by it.
void CarController::DriveTheWheels() {
    const float ratio = RatioOf(_currentGear);
    // Neutral has to leave here, as the ratio is a divisor below.
    if (_acceleration == 0 || ratio == 0 || InChangeGear() || IsInMissingGear()) {
        for (const Ref<Wheel>& wheel : _driveWheels) wheel->SetMotorTorque(0);
        return;
    }
    const float factor = CurrentMotorTorque();
    const float torque = _acceleration * factor * _torquePerWheel * ratio;
    const float limiterRpm = _engineRpm / ratio * factor;
    // Leaves the wheels a margin of 400 engine rpm. At 5000 rpm, a ratio of 10 and a factor of
    // 0.9, the limiter is 450 and the fastest wheel speed 490.
    const float fastestRpm = std::abs(400 / ratio) + std::abs(limiterRpm);
    for (const Ref<Wheel>& wheel : _driveWheels) {
        const float overrun = limiterRpm * wheel->RPM() > 0 ? std::abs(wheel->RPM()) / fastestRpm : 0;
        // At 539 rpm against 490 the overrun is 1.1, and the wheel gets a tenth of the torque
        // backward. Below 1 the torque is untouched.
        const float wanted = overrun >= 1 ? torque * (1 - overrun) : torque;
        wheel->SetMotorTorque(_inBoost && boostKeepsGrip ? WithinGrip(*wheel, wanted) : wanted);
    }
}

float CarController::WithinGrip(const Wheel& wheel, float boostedTorque) const {
    constexpr float kShareForDrive = 0.8f;  // The rest keeps the car on its line.
    const FrictionCurve& tyre = wheel.WheelCollider().forwardFriction;
    const float load = wheel.IsGrounded() ? wheel.Hit().force : 0;
    const float carried = kShareForDrive * tyre.Grip(tyre.extremumSlip) * load * wheel.Radius();
    // The cap does not go below the torque without boost. With a BoostAdditionalPower of 1, a
    // boosted 600 is held to 450 if the tyre carries that much, but to no less than 300, even in
    // the air.
    const float most = std::max(carried, std::abs(boostedTorque) / (1 + Engine.BoostAdditionalPower));
    return Clamp(boostedTorque, -most, most);
}

void CarController::ShiftByRevs() {
    const auto anyDriveWheel = [&](auto test) { return std::ranges::any_of(_driveWheels, test); };
    // Spinning or airborne wheels raise the revs without the car gaining speed, so they must not
    // cause an upshift.
    if (_engineRpm > Engine.RPMToNextGear && _currentGear >= 0 && _currentGear < TopGear() &&
        anyDriveWheel([](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }) &&
        !anyDriveWheel([](const Ref<Wheel>& wheel) { return wheel->ForwardSlipNormalized() > 0.9f; })) {
        NextGear();
    } else if (_currentGear >= 2 || (_currentGear == 1 && _engineRpm + 10 <= Engine.MinRPM)) {
        const float rpmAfterShift = _engineRpm / RatioOf(_currentGear) * RatioOf(_currentGear - 1);
        // From a ratio of 1.5 to one of 2, 4000 rpm becomes 5333; with 500 added that is under
        // 6500, so it shifts. 4800 would become 6400 and stays. The margin keeps a downshift from
        // calling for the next upshift.
        if (rpmAfterShift + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear) PrevGear();
    }
}

void CarController::ShiftByPedals() {
    if (_currentGear == 0) {
        // The brake wins when both pedals are down. Going through SetCurrentGear starts no shift
        // timer, so drive comes without a pause.
        SetCurrentGear(_brake > 0 ? -1 : _acceleration > 0 ? 1 : 0);
    } else if (_acceleration == 0) {
        float wheelRpm = 0;
        for (const Ref<Wheel>& wheel : _driveWheels) wheelRpm += wheel->RPM();
        // Neutral comes back once the car stands, or once the wheels stop turning backward in
        // reverse; from there the pedals choose a direction anew.
        if (VehicleDirection() == 0 || (_currentGear < 0 && wheelRpm >= 0)) SetCurrentGear(0);
    }
}

void CarController::UpdateBrakes() {
    _absIsActive = false;
    const bool handBrake = InHandBrake();
    const bool burnout = _acceleration > 0 && _brake > 0 && CurrentSpeed() < 5;
    for (const Ref<Wheel>& wheel : Wheels) {
        if (handBrake) {
            wheel->SetHandBrake(true);
        } else if (burnout) {
            // Holds the car on its other wheels while the driven ones spin.
            wheel->SetBrakeTorque(wheel->DriveWheel ? 0 : _brake);
        } else {
            // ABS at 1 lets go of a wheel above a slip of 1.6, and at 0.5 above 2.2. The test is
            // made per wheel and step, so the others keep braking.
            const bool locking =
                Steer.ABS > 0 && _brake > 0 && wheel->ForwardSlipNormalized() > 2.8f - 1.2f * Steer.ABS;
            wheel->SetBrakeTorque(locking ? 0 : _brake);
            _absIsActive |= locking;
        }
    }
}

}  // namespace game
