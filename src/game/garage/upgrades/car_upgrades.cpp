/*
 * Turns the levels bought for a car into the settings it drives with. The first use of a car adds
 * a component that records its stock settings and wheel roles. Apply starts again from that
 * record, adds one step per stored level and hands the result to the car, so fitting it twice does
 * not add up. Four-wheel drive is kept apart from the levels: the purchase is a preference, and
 * its on or off state lies in the car's settings record.
 */
#include "game/garage/upgrades/car_upgrades.h"

#include <algorithm>
#include <stdexcept>

#include "game/game_shell/data/data_saver.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

// What one level adds. The steps are linear, so an engine at level 10 has gained 10 * 30 = 300 of
// torque.
constexpr float _maxMotorTorqueNextLevelAdd = 30;
constexpr float _wheelNextLevelAdd = 0.1f;
constexpr float _durabilityNextLevelAdd = 0.05f;
constexpr float _boostNextLevelAdd = 2;
constexpr float _transmissionNextLevelAdd = 0.1f;
constexpr float kRevsStep = 300;
constexpr float kMainRatioStep = -0.2f;

// Goes by AssetName, while the settings record goes by name. Changing either scheme cuts players
// off from what they have stored.
std::string FourWheelDriveKey(const CarSO& car) { return "FourWheelDrive" + car.AssetName; }

std::string SettingsRecord(const CarSO& car) { return car.name + "_CONFIG"; }

/// Once bought, it is on until the player switches it off.
bool IsFourWheelDriveOn(const CarSO& car) {
    if (!CarUpgrades::IsFourWheelDriveBought(car)) return false;
    const std::optional<CarSettings> stored = DataSaver<CarSettings>::ReadFile(SettingsRecord(car));
    return !stored || stored->FourWheelDrive;
}

// Filled by position, so the order here must follow the order of the fields in
// WheelColliderConfig.
WheelColliderConfig ConfigOf(const FrictionCurve& curve) {
    return {curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue, curve.stiffness};
}

}  // namespace

// One wheel speaks for each axle, and the first in the list for the slip, so differences between
// the wheels of an axle are not recorded. The car must have wheels.
CarSettings CarControllerExtention::GetCarSettingsFrom(const CarController& car) {
    const WheelCollider& front = car.FirstWheel(false)->WheelCollider();
    const WheelCollider& rear = car.FirstWheel(true)->WheelCollider();
    // Only a car that drives every wheel has four-wheel drive: one that drives its front wheels may still buy it.
    return {.durability = car.DamageController()->durability,
            .FourWheelDrive = std::ranges::all_of(car.Wheels, [](Ref<Wheel> wheel) { return wheel->DriveWheel; }),
            .Engine = car.Engine,
            .Gearbox = car.Gearbox,
            ._wheelPumpUp = car.Wheels.front()->slip,
            .frontWheelsForwardFriction = ConfigOf(front.forwardFriction),
            .frontWheelsSidewaysFriction = ConfigOf(front.sidewaysFriction),
            .backWheelsForwardFriction = ConfigOf(rear.forwardFriction),
            .backWheelsSidewaysFriction = ConfigOf(rear.sidewaysFriction)};
}

CarSettings CarUpgrades::Apply(CarController& car) { return Apply(car, IsFourWheelDriveOn(car.CarScriptableObject())); }

CarSettings CarUpgrades::Apply(CarController& car, bool fourWheelDrive) {
    // Must come before the wheels are touched: on first use it records their roles as stock, and
    // roles changed earlier would be recorded in their place.
    const CarUpgrades& fitted = Of(car);
    for (size_t i = 0; i < car.Wheels.size(); ++i) {
        Wheel& wheel = *car.Wheels[i];
        // The stock role is combined with the switch, not replaced by it. A car with two driven
        // wheels drives all of them while the switch is on, and gets back just its own two when it
        // goes off.
        wheel.DriveWheel = fitted._stockWheels[i].driven || fourWheelDrive;
        wheel.HandBrakeWheel = fitted._stockWheels[i].handBraked || fourWheelDrive;
    }

    CarSettings settings = fitted._stock;
    // With |=, a car built with four-wheel drive keeps it even when false is passed.
    settings.FourWheelDrive |= fourWheelDrive;
    const PumpUpProgress progress = PumpUpProgress::Load(car.CarScriptableObject().AssetName);
    // Engine at level 3 passes through AddStep three times and gains 90 of torque; level 0 adds
    // nothing.
    for (const auto& [type, level] : progress._pumpUpContainers) {
        for (int step = 0; step < level; ++step) AddStep(settings, type);
    }
    car.boostKeepsGrip = progress.Level(CarCharacteristicType::Nitro) > 0;
    car.InitSettings(settings, false);
    return settings;
}

// Changes just the settings it is given and no car, so it can also work out a level that is not
// fitted.
void CarUpgrades::AddStep(CarSettings& settings, CarCharacteristicType type) {
    EngineConfig& motor = settings.Engine;
    switch (type) {
        case CarCharacteristicType::Engine: motor.MaxMotorTorque += _maxMotorTorqueNextLevelAdd; break;
        case CarCharacteristicType::Control: settings._wheelPumpUp += _wheelNextLevelAdd; break;
        case CarCharacteristicType::Durability: settings.durability += _durabilityNextLevelAdd; break;
        case CarCharacteristicType::Nitro:
            motor.BoostAmount += _boostNextLevelAdd;
            motor.BoostAdditionalPower += _boostNextLevelAdd;
            break;
        case CarCharacteristicType::Transmission:
            motor.RPMEngineToRPMWheelsFast += _transmissionNextLevelAdd;
            motor.RPMEngineToRPMWheelsSlow += _transmissionNextLevelAdd;
            break;
        case CarCharacteristicType::MaxSpeed:
            // All four rev limits move together, which keeps the stock distances between them. Ten
            // levels add 3000 revs and take 2 off the main ratio, so the stock ratio must be above
            // 2 to stay positive.
            for (float* revs : {&motor.MaxRPM, &motor.CutOffRPM, &motor.TargetCutOffRPM, &motor.RPMToNextGear}) {
                *revs += kRevsStep;
            }
            settings.Gearbox.MainRatio += kMainRatioStep;
            break;
        case CarCharacteristicType::None:
        case CarCharacteristicType::FourWheelDrive: break;
    }
}

// The presence of the key is what counts; its value is not read here.
bool CarUpgrades::IsFourWheelDriveBought(const CarSO& car) { return Preferences::Has(FourWheelDriveKey(car)); }

void CarUpgrades::SetFourWheelDriveBought(const CarSO& car) { Preferences::SetInt(FourWheelDriveKey(car), 1); }

// IsFourWheelDriveOn reads this record back, so the FourWheelDrive saved here decides the next
// Apply that is not told the switch's state.
bool CarUpgrades::Save(const CarSO& car, const CarSettings& settings) {
    return DataSaver<CarSettings>::WriteFile(settings, SettingsRecord(car));
}

// Apply reads the stock record straight after this call, so OnCreate must have run by the time it
// returns.
CarUpgrades& CarUpgrades::Of(CarController& car) { return car.Object().GetOrAdd<CarUpgrades>(); }

// The roles are stored in the order of car.Wheels, and Apply matches them by index, so that list
// must keep its order and length afterwards.
void CarUpgrades::OnCreate() {
    const CarController& car = *Object().Get<CarController>();
    for (const Ref<Wheel>& wheel : car.Wheels) {
        wheel->InitWheelSettings();
        _stockWheels.push_back({wheel->DriveWheel, wheel->HandBrakeWheel});
    }
    _stock = CarControllerExtention::GetCarSettingsFrom(car);
}

}  // namespace game
