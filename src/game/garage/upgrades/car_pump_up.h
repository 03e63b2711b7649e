#pragma once

#include "game/garage/cars/car_selection.h"
#include "game/garage/upgrades/pump_up_progress.h"

namespace game {

struct CarSettings;

/// Sells upgrades and four-wheel drive for the car in the garage.
class CarPumpUp final : public engine::Component {
public:
    /// With the level before the step.
    static inline engine::Event<const CarSO&, CarCharacteristicType, int> OnCarPumpUp;

    // Set by the template.
    engine::Ref<CarSelection> carSelection;

    /// Of the selected car.
    static int GetCurrentLevel(CarCharacteristicType type);
    /// What is stored of the car's upgrades; all at level 0 when nothing is.
    static PumpUpProgress GetPumpUpProgress(const CarController& car);
    /// Hands the settings to the car, and writes its record.
    static void SaveCarSettings(const CarSettings& settings, CarController& car);

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void CarPumpButton_OnClick(CarCharacteristicType type, int price);
    void OnClickFourWheelDriveToggle(bool on);

    static inline engine::Ref<CarPumpUp> _instance;
};

}  // namespace game
