/*
 * Translates a car sheet into the settings of the game's controller: engine, gearbox, steering and
 * which wheels drive and steer. Some numbers come from the sheet and the model's wheelbase; the
 * rest are fixed here. The car must have its wheels before TuneCar runs, because the flags are
 * written to those it finds. The drift settings stand apart and take nothing from a sheet.
 */
#include "content/cars/car_tuning.h"

#include "content/cars/running_gear.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/drive/car_drift_mode.h"
#include "game/vehicle/wheels/wheel.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

EngineConfig EngineOf(const CarSheet& sheet) {
    // The torque curve is in thousands of rpm: a maximum of 6000 puts its points at 0.6, 3.3 and
    // 6.
    const float top = sheet.maxRpm / 1000;
    // With a maximum of 6500 rpm, `RPMToNextGear` is 5850, which is under both cut-off figures,
    // 5900 and 6300.
    return {
        .MaxMotorTorque = sheet.torque,
        .MotorTorqueFromRpmCurve = {{top * 0.1f, 1.1f}, {top * 0.55f, 1.3f}, {top, 1.1f}},
        .MaxRPM = sheet.maxRpm,
        .MinRPM = 850,
        .RPMEngineToRPMWheelsFast = 8.3f,
        .RPMEngineToRPMWheelsSlow = 7,
        .CutOffRPM = sheet.maxRpm - 200,
        .TargetCutOffRPM = sheet.maxRpm - 600,
        .EnableTurbo = sheet.turbo,
        .EnableBoost = true,
        .BoostAmount = 8,
        .BoostAdditionalPower = 0.9f,
        .ProbabilityBackfire = sheet.voice == EngineVoice::Electric ? 0.f : 0.3f,
        .RPMToNextGear = sheet.maxRpm - 650,
        .RPMToPrevGearDiff = sheet.maxRpm * 0.2f,
    };
}

GearboxConfig GearboxOf(const CarSheet& sheet) {
    // Top-speed upgrades take a fixed amount from the main ratio. With most of the gearing moved into it, they cost
    // little acceleration.
    constexpr float kIntoMainRatio = 5;
    std::vector<float> gears = sheet.gears;
    // The total ratio doesn't change: 3.5 with a main ratio of 4 becomes 0.7 with 20, and both
    // give 14. Reverse comes from the divided first gear, so a sheet must list at least one.
    for (float& gear : gears) gear /= kIntoMainRatio;
    return {.ChangeUpGearTime = 0.2f,
            .ChangeDownGearTime = 0.1f,
            .GearsRatio = gears,
            .MainRatio = sheet.mainRatio * kIntoMainRatio,
            .ReversGearRatio = gears.front() * 1.15f};
}

/// At speed, full lock asks for a little more than the tyres can give. A long car needs more lock for that.
SteerConfig SteeringOf(float wheelbase) {
    // A wheelbase of 2.6 gives 1, and 3.4 gives about 1.14, so the curve's value at 14 is then
    // 0.57 instead of 0.5.
    const float length = std::sqrt(wheelbase / 2.6f);
    return {
        .MaxSteerAngle = 36,
        .SteerLimitCurve = {{6, 1}, {14, 0.5f * length}, {24, 0.3f * length}, {45, 0.2f * length}},
        .SteerChangeSpeedToVelocity = Curve::Linear(0, 220, 40, 400),
        .SteerChangeSpeedFromVelocity = Curve::Linear(0, 200, 40, 300),
        .MinSpeedForHelp = 3,
        .HelpDriftIntensity = 0.6f,
        .HandBrakeAngularHelpCurve = {{-2.5f, 0}, {-1, 2.5f}, {0, 3}, {1.5f, 0}},
        .DriftResistanceCurve = Curve::Linear(-1, 0, 2, 6),
        .MaxSpeedForMaxAngularHelp = 14,
        .DriftLimitAngle = 100,
        .ABS = 1.3f,
    };
}

}  // namespace

void TuneCar(CarController& car, const CarSheet& sheet) {
    const std::vector<CarWheel>& wheels = sheet.model().wheels;
    car.Engine = EngineOf(sheet);
    car.Gearbox = GearboxOf(sheet);
    car.Steer = SteeringOf(wheels.front().centre.z - wheels.back().centre.z);
    car.StartEngineInAwake = true;
    for (const Ref<Wheel>& wheel : car.Wheels) {
        wheel->SteerPercent = wheel->rareWheel ? 0 : 1;
        // For front drive the comparison is with false, so it picks the wheels that are not rear
        // ones.
        wheel->DriveWheel = sheet.drive == Drive::All || wheel->rareWheel == (sheet.drive == Drive::Rear);
    }
}

CarDriftModeSettingsSO DriftTuning() {
    return {.MinSpeedForHelp = 5,
            .HelpDriftIntensity = 0.8f,
            .MaxSpeedForAngularHelp = 12,
            .DriftLimitAngle = 70,
            .TCS = 0,
            .FrontWheelSetting = Tyre(1.4f, 1.45f),
            .RearWheelSetting = Tyre(0.95f, 1.1f)};
}

}  // namespace content
