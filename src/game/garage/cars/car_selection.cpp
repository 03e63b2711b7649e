/*
 * Builds the garage's cars from their templates and keeps exactly one of them on show. Arrows,
 * strip buttons and late templates all lead to `SelectCar`, which stores the choice and runs
 * `OnSelectCar`. That step resolves the choice to a built car, then updates the display, camera
 * and buttons, and last tells the listeners. The name in `SaveManager` is read for the first
 * choice and rewritten at each one, so it names the car on show.
 */
#include "game/garage/cars/car_selection.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/game_shell/save_manager.h"
#include "game/garage/cars/car_buttons.h"
#include "game/garage/paint/material_saver.h"
#include "game/garage/upgrades/car_upgrades.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;

namespace {

// One matching part is enough, and case counts: "Hillux" is found in "HilluxRed" but not in
// "hillux".
bool NamesAnyOf(std::string_view name, const std::vector<std::string>& parts) {
    return std::ranges::any_of(parts, [&](const std::string& part) { return name.find(part) != name.npos; });
}

template <typename List, typename Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void CarSelection::OnCreate() {
    instance = this;
    SaveManager::CompetitionType = CompetitionType::None;
}

void CarSelection::OnEnable() {
    Listen(CarPrefabs::OnCarLoaded, &CarSelection::CarPrefabs_OnCarLoaded);
    Listen(CarArrowUI::OnClick, &CarSelection::CarArrowUI_OnClick);
    Listen(CarMenuButton::OnClick, [this](CarMenuButton& button) { SelectCar(button._carSO); });
    InitCars();
}

void CarSelection::OnStart() {
    SaveManager::CompetitionType = CompetitionType::None;
    // Nothing has been chosen yet on the first start, so this takes the saved name.
    OnSelectCar();
    ScrollToSelected(0);
}

// The cars

void CarSelection::InitCars() {
    CarPrefabs::SortPrefabsByLocalList();
    for (const Template& prefab : CarPrefabs::CarsPrefabsFromBundle) {
        // Enabling can happen more than once, and cars already built are not built again.
        if (!FindCar(prefab.Name())) InitCar(prefab);
    }
}

void CarSelection::InitCar(const Template& prefab) {
    const Construction asleepUntilShown;
    SceneObject& object = prefab.Instantiate(Object().Position(), Object().Rotation(), Object());
    // Stays hidden until `EnableSelectedCar` shows it, which also applies its upgrades.
    object.SetActive(false);
    CarController& car = *object.Get<CarController>();
    car.StartEngineInAwake = false;
    if (const Ref<CarHealth> health = car.CarHealth()) {
        health->SetEnabled(false);
        health->SetActiveHealthCanvas(false);
    }
    carsList.emplace_back(car);
}

Ref<CarController> CarSelection::FindCar(std::string_view assetName) const {
    const auto found = std::ranges::find_if(
        carsList, [&](Ref<CarController> car) { return car->CarScriptableObject().AssetName == assetName; });
    return found == carsList.end() ? nullptr : *found;
}

// Needs a car on show, as the pointer is not checked.
MaterialSaver& CarSelection::Paint() const { return *_buyCarController->Object().Get<MaterialSaver>(); }

int CarSelection::GetSelectedCarIndex() const { return IndexOf(carsList, _buyCarController); }

// Choosing

void CarSelection::SelectCar(int carindex) { SelectCar(carsList.at(carindex)->_carScriptableObject); }

void CarSelection::SelectCar(const CarSOPtr& carSO) {
    const Template prefab = CarPrefabs::Find(carSO->AssetName);
    // A choice that succeeds also clears the wait, so a template that arrives late cannot override
    // a newer choice.
    _notDownloadSelectedCar = prefab ? nullptr : carSO;
    if (!prefab) {
        Log::Warning("The car \"{}\" has no template, so the choice stays as it was", carSO->AssetName);
        // Runs the selection again for the present car, so buttons and listeners settle on it.
        return OnSelectCar();
    }
    // Must be asked before `InitCar`, after which the car would always be found.
    const bool isNew = !FindCar(carSO->AssetName);
    if (isNew) InitCar(prefab);
    // Set before `OnSelectCar`, which looks the car up by this name.
    _selectedCar = carSO;
    OnSelectCar();
    if (isNew) OnCarInitComplete.Raise(*_selectedCar);
}

void CarSelection::OnSelectCar() {
    SetSelectedButtonNCar();
    // Null only when no car has been built; then nothing is shown and no event is raised.
    if (!_buyCarController) return;
    EnableSelectedCar();
    AimCamera();
    UpdateCarButtons();
    OnCarSelectVeryBigCar.Raise(SizeClass());
    OnCarSelected.Raise(*_selectedCar);
}

void CarSelection::SetSelectedButtonNCar() {
    _buyCarController = FindCar(_selectedCar ? _selectedCar->AssetName : SaveManager::instance->currentCarName);
    // A name without a built car falls back to the first in the list, and the lines below store
    // that car as the choice.
    if (!_buyCarController && !carsList.empty()) _buyCarController = carsList.front();
    if (!_buyCarController) return Log::Error("buyCarController == null");
    _selectedCar = _buyCarController->_carScriptableObject;
    SaveManager::instance->currentCarName = _selectedCar->AssetName;

    const auto found = std::ranges::find_if(
        carButtons, [&](Ref<CarMenuButton> button) { return button->_carSO->AssetName == _selectedCar->AssetName; });
    _carMenuButton = found == carButtons.end() ? nullptr : *found;
    if (!_carMenuButton) Log::Error("carMenuButton == null");
}

void CarSelection::EnableSelectedCar() {
    for (const Ref<CarController>& car : carsList) {
        if (car != _buyCarController) car->Object().SetActive(false);
    }
    SceneObject& shown = _buyCarController->Object();
    // Choosing the car already on show leaves its pose and upgrades alone.
    if (shown.IsActive()) return;
    shown.SetPose(Object().Position(), Object().Rotation());
    shown.SetActive(true);
    CarUpgrades::Apply(*_buyCarController);
}

void CarSelection::UpdateCarButtons() {
    for (const Ref<CarMenuButton>& button : carButtons) button->UpdateUI(*_selectedCar);
}

void CarSelection::ScrollToSelected(float seconds) {
    // Button 0 gives (0 - 2.5) * -339 = 847.5, and button 4 gives 1.5 * -339 = -508.5.
    _scroll->SlideTo((static_cast<float>(IndexOf(carButtons, _carMenuButton)) - kPivotIndex) * -kButtonPitch, seconds);
}

void CarSelection::CarArrowUI_OnClick(bool forward, int index) {
    constexpr float kScrollSeconds = 0.3f;
    if (carsList.empty()) return;
    const int count = static_cast<int>(carsList.size());
    const int step = index != CarArrowUI::kStep ? 0 : forward ? 1 : -1;
    // Adding `count` keeps the remainder from going negative. With 5 cars, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4, and a step forward from 4 gives 10 % 5 = 0.
    SelectCar((GetSelectedCarIndex() + step + count) % count);
    ScrollToSelected(kScrollSeconds);
}

void CarSelection::CarPrefabs_OnCarLoaded(const Template& prefab) {
    if (_notDownloadSelectedCar && _notDownloadSelectedCar->AssetName == prefab.Name()) {
        // `SelectCar` takes a reference and overwrites `_notDownloadSelectedCar`. The exchange
        // hands it a separate pointer; passing the member itself would null the argument midway.
        SelectCar(std::exchange(_notDownloadSelectedCar, nullptr));
    }
}

// The view

bool CarSelection::IsBigCar(std::string_view name) const { return NamesAnyOf(name, bigCarNames); }

bool CarSelection::IsVeryBigCar(std::string_view name) const { return NamesAnyOf(name, veryBigCarNames); }

CarSelection::CarSize CarSelection::SizeClass() const {
    // Tested first, so a name that matches both lists counts as very big.
    if (IsVeryBigCar(_selectedCar->AssetName)) return CarSize::VeryBig;
    return IsBigCar(_selectedCar->AssetName) ? CarSize::Big : CarSize::Normal;
}

float CarSelection::CameraTilt() const { return SizeClass() == CarSize::VeryBig ? veryBigCarTilt : carTilt; }

void CarSelection::AimCamera() {
    SceneObject& rig = *camera->Object().Parent();
    // Only the pitch changes; yaw and roll keep their present values.
    rig.SetEulerAngles({CameraTilt(), rig.EulerAngles().y, rig.EulerAngles().z});

    const CarSize size = SizeClass();
    const float fieldOfView = size == CarSize::VeryBig ? 98 : size == CarSize::Big ? 72 : 55;
    // Without this, two quick choices would leave two tweens pulling at the lens. The new one
    // starts from wherever the old one had got to.
    Tween::KillAllOf(*camera);
    Tween::Value(camera, camera->fieldOfView, fieldOfView, 1, [lens = camera](float now) { lens->fieldOfView = now; });
}

// Paint and gifts

void CarSelection::ChangeColor(int i) {
    // An index outside the list throws before anything is painted or saved.
    Paint().SetColor(ColorsBodyCar.at(i));
    Paint().SaveColor(ColorsBodyCar.at(i));
}

void CarSelection::OpenBattlePassCar(TypeCar type) {
    OpenPayCar(type);
    UpdateCarButtons();
}

void CarSelection::OpenPayCar(TypeCar type) {
    // This is the key that `BuyCarsDataHolder::IsGift` reads. A value already stored is left as it
    // is.
    if (!platform::Preferences::Has(ToString(type))) platform::Preferences::SetInt(ToString(type), 1);
}

}  // namespace game
