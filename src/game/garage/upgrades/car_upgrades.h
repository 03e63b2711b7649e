#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/garage/upgrades/pump_up_progress.h"
#include "game/vehicle/data/car_settings.h"

namespace game {

class CarController;
struct CarSO;

struct CarControllerExtention {
    /// The car as it is set up now.
    static CarSettings GetCarSettingsFrom(const CarController& car);
};

/// Fits one of the player's cars with what they have bought for it. It remembers the car as it was built, so it can be
/// fitted again and again.
class CarUpgrades final : public engine::Component {
public:
    /// For a car that is awake. Returns the settings that it now has.
    static CarSettings Apply(CarController& car);
    /// The same, with four-wheel drive as given instead of as stored.
    static CarSettings Apply(CarController& car, bool fourWheelDrive);
    /// Adds one level of a characteristic.
    static void AddStep(CarSettings& settings, CarCharacteristicType type);

    /// Whether it was built with all its wheels driven, so that there is nothing to buy.
    static bool HasFourWheelDriveAsStandard(CarController& car) { return Of(car)._stock.FourWheelDrive; }
    static bool IsFourWheelDriveBought(const CarSO& car);
    static void SetFourWheelDriveBought(const CarSO& car);
    /// Writes the car's settings record, which also holds the four-wheel-drive switch.
    static bool Save(const CarSO& car, const CarSettings& settings);

private:
    struct WheelRole {
        bool driven;
        bool handBraked;
    };

    static CarUpgrades& Of(CarController& car);
    void OnCreate() override;

    CarSettings _stock;
    std::vector<WheelRole> _stockWheels;
};

}  // namespace game
