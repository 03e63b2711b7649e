#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/data/wheel_settings.h"

namespace game {

class CarController;

/// What makes a drift car. The values go into its `SteerConfig`.
struct CarDriftModeSettingsSO {
    float MaxSteerAngle = 45;
    float MaxVelocityAngeForHelp = 135;
    float MinSpeedForHelp = 10;
    float HelpDriftIntensity = 0.5f;
    float MaxSpeedForAngularHelp = 0;
    float DriftLimitAngle = 0;
    float ABS = 1;
    float TCS = 1;
    WheelSettingPtr FrontWheelSetting;
    WheelSettingPtr RearWheelSetting;

    /// Also makes the car rear-wheel drive.
    void ApplyTo(CarController& car) const;
};

/// Turns the player's car into a drift car.
class CarDriftModeActivator : public engine::Component {
public:
    // Set by the template.
    CarDriftModeSettingsSO carDriftSettings;

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace game
