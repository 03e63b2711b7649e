/*
 * Runs the garage's upgrade buttons and its four-wheel-drive switch. A level button works out its
 * price and raises an event, leaving payment and upgrade to the listener, whereas the switch pays
 * through the bank itself and raises its event once the car owns the feature.
 */
#include "game/garage/upgrades/upgrade_controls.h"

#include "game/garage/upgrades/car_pump_up.h"
#include "game/garage/upgrades/car_upgrades.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

// With the default prices, level 0 costs 120 and level 3 costs 120 + 3 * 12 = 156.
void CarPumpButton::RecalculatePrice() {
    _level = CarPumpUp::GetCurrentLevel(_characteristic);
    _currentPrice = _price + _level * _koef;
}

void CarPumpButton::ChangeLabel() {
    _progressText->SetText(fmt::format("{} / {}", _level, PumpUpProgress::kMaxLevel));
    _priceText->Show(_currentPrice);
}

// Uses the level and price from the last RecalculatePrice. Bank events refresh just this state, so
// a change of level needs UpdateButton.
void CarPumpButton::ChangeButtonState() {
    _button->Object().SetActive(_level < PumpUpProgress::kMaxLevel);
    _button->interactable = Bank::CanAfford(Currency::Dollars, _currentPrice);
}

void CarPumpButton::UpdateButton() {
    RecalculatePrice();
    ChangeLabel();
    ChangeButtonState();
}

void CarPumpButton::OnEnable() {
    Listen(_button->OnClick, [this] { OnClick.Raise(_characteristic, _currentPrice); });
    Listen(Bank::OnAdd, &CarPumpButton::ChangeButtonState);
    Listen(Bank::OnRemove, &CarPumpButton::ChangeButtonState);
    UpdateButton();
}

void PumpUpCategoryButton::OnEnable() {
    highlight->SetActive(false);
    // The event is shared by all category buttons, so choosing one darkens the others.
    Listen(OnClick, [this](CarCharacteristicType type) { highlight->SetActive(type == _characteristic); });
}

void ToggleUI::ChangeLabel() {
    const Ref<CarController> car = _carSelection->ShownCar();
    if (!car) return;
    const bool standard = CarUpgrades::HasFourWheelDriveAsStandard(*car);
    standardNote->SetActive(standard);
    _priceImg->Show(_price);
    _priceImg->Object().SetActive(!standard && !CarUpgrades::IsFourWheelDriveBought(car->CarScriptableObject()));
    _toggle->interactable = !standard;
    // Set silently, because a change event from here would reach OnSwitched and count as the
    // player's own switch, which may buy.
    _toggle->SetOnSilently(CarControllerExtention::GetCarSettingsFrom(*car).FourWheelDrive);
}

void ToggleUI::OnEnable() {
    Listen(_toggle->OnValueChanged, &ToggleUI::OnSwitched);
    Listen(CarSelection::OnCarSelected, &ToggleUI::ChangeLabel);
    ChangeLabel();
}

void ToggleUI::OnSwitched(bool on) {
    const CarSO& car = *_carSelection->SelectedCar();
    const auto deliver = [&] {
        CarUpgrades::SetFourWheelDriveBought(car);
        return true;
    };
    // Once bought, the left side is true and no money is asked for.
    if (CarUpgrades::IsFourWheelDriveBought(car) || Bank::Buy(Currency::Dollars, _price, deliver)) OnClick.Raise(on);
    // Runs after the event because it reads the car's wheels, which a listener may just have
    // changed. After a refused purchase it puts the switch back.
    ChangeLabel();
}

}  // namespace game
