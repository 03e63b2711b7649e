/*
 * Rewrites the player's car as a drift car by copying one set of values over its wheels and
 * steering. A spawn triggers it, and OnStart covers a player who was there before the listener.
 */
#include "game/vehicle/drive/car_drift_mode.h"

#include "game/battle/roster/car_manager.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void CarDriftModeSettingsSO::ApplyTo(CarController& car) const {
    for (const Ref<Wheel>& wheel : car.Wheels) {
        wheel->DriveWheel = wheel->rareWheel;
        wheel->wheelSettings = wheel->rareWheel ? RearWheelSetting : FrontWheelSetting;
    }
    SteerConfig& steer = car.Steer;
    steer.MaxSteerAngle = MaxSteerAngle;
    steer.MaxVelocityAngleForHelp = MaxVelocityAngeForHelp;
    steer.MinSpeedForHelp = MinSpeedForHelp;
    steer.HelpDriftIntensity = HelpDriftIntensity;
    steer.MaxSpeedForMaxAngularHelp = MaxSpeedForAngularHelp;
    steer.DriftLimitAngle = DriftLimitAngle;
    steer.ABS = ABS;
    steer.TCS = TCS;
    // Has to come last, since the list of drive wheels is rebuilt from the flags set above.
    car.InitCar();
}

void CarDriftModeActivator::OnEnable() {
    Listen(CarManager::OnPlayerSpawn, [this](CarController& car) { carDriftSettings.ApplyTo(car); });
}

void CarDriftModeActivator::OnStart() {
    if (const Ref<CarController> player = CarManager::Player()) carDriftSettings.ApplyTo(*player);
}

}  // namespace game
