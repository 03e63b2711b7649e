/*
 * Sells upgrade levels and switches four-wheel drive for the car on show. Levels come from the
 * stored progress each time, so a purchase is saved first, and only then are the settings built,
 * given to the car and announced.
 */
#include "game/garage/upgrades/car_pump_up.h"

#include "game/garage/upgrades/car_upgrades.h"
#include "game/garage/upgrades/upgrade_controls.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using engine::Ref;

int CarPumpUp::GetCurrentLevel(CarCharacteristicType type) {
    // Needs an instance that has been created. With no car selected the level is 0.
    const CarSOPtr& car = _instance->carSelection->SelectedCar();
    return car ? PumpUpProgress::Load(car->AssetName).Level(type) : 0;
}

PumpUpProgress CarPumpUp::GetPumpUpProgress(const CarController& car) {
    return PumpUpProgress::Load(car.CarScriptableObject().AssetName);
}

void CarPumpUp::SaveCarSettings(const CarSettings& settings, CarController& car) {
    car.InitSettings(settings, false);
    CarUpgrades::Save(car.CarScriptableObject(), settings);
}

void CarPumpUp::OnEnable() {
    Listen(CarPumpButton::OnClick, &CarPumpUp::CarPumpButton_OnClick);
    Listen(ToggleUI::OnClick, &CarPumpUp::OnClickFourWheelDriveToggle);
}

void CarPumpUp::CarPumpButton_OnClick(CarCharacteristicType type, int price) {
    const Ref<CarController> car = carSelection->ShownCar();
    if (!car) return;
    PumpUpProgress progress = GetPumpUpProgress(*car);
    const int levelBefore = progress.Level(type);
    progress.IncreaseLevel(type);
    // IncreaseLevel works on a local copy. When it leaves the level as it was, the click ends
    // here, before any money is taken.
    if (progress.Level(type) == levelBefore) return;
    // The progress is saved inside the purchase, and a purchase that fails leaves the car
    // untouched.
    if (!Bank::Buy(Currency::Dollars, price, [&] { return progress.Save(); })) return;
    SaveCarSettings(CarUpgrades::Apply(*car), *car);
    OnCarPumpUp.Raise(car->CarScriptableObject(), type, levelBefore);
}

void CarPumpUp::OnClickFourWheelDriveToggle(bool on) {
    const Ref<CarController> car = carSelection->ShownCar();
    if (!car) return;
    // Levels go by the record, so a switch that could not be stored goes back.
    if (!CarUpgrades::Save(car->CarScriptableObject(), CarUpgrades::Apply(*car, on))) CarUpgrades::Apply(*car);
}

}  // namespace game
