/*
 * Buttons and a preview for the garage's strip of cars. Taps go out as static events, which the
 * car selection and the preview listen to, and the answers come back through the events of other
 * classes. Components that show a state read it once when enabled as well as listening, since the
 * change may already have happened.
 */
#include "game/garage/cars/car_buttons.h"

#include "engine/scene/scene_object.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/cars/car_selection.h"
#include "game/garage/menu/ui_controller.h"

namespace game {

using namespace engine;

void CarMenuButton::UpdateUI(const CarSO& selected) {
    SetSelected(selected.AssetName == _carSO->AssetName);
    CheckUnlock();
}

void CarMenuButton::CheckUnlock() {
    // `GetAccesType` knows nothing of the daily pass, so a gift is asked for separately.
    const bool owned =
        BuyCarsDataHolder::IsGift(*_carSO) || BuyCarsDataHolder::GetAccesType(*_carSO) == AccessType::Free;
    owned ? SetUnlocked() : SetLocked();
}

void CarMenuButton::ShowLock(bool locked) {
    unlockedIcon->SetActive(!locked);
    lockedIcon->SetActive(locked);
}

void CarMenuButton::DisableDownloadProgress() {
    if (_downlodIcon) _downlodIcon->SetActive(false);
}

void CarMenuButton::OnEnable() {
    // Leaves before any listener is added. A gift does not count here, only a free or bought car.
    if (_hideIfNotBy && BuyCarsDataHolder::GetAccesType(*_carSO) != AccessType::Free) return Object().SetActive(false);
    _isInteractive = true;
    // Taps are ignored from the reward click until the reward completes.
    Listen(UIController::OnClickRewrd, [this] { _isInteractive = false; });
    Listen(UIController::OnRewardComplete, [this] { _isInteractive = true; });
    Listen(CarPrefabs::OnCarLoaded, [this](const Template& prefab) {
        if (prefab.Name() == _carSO->AssetName) DisableDownloadProgress();
    });
    // A template that arrived earlier raises no further event for this button.
    if (CarPrefabs::IsCarLoad(*_carSO)) DisableDownloadProgress();
}

void CarMenuButton::Click(const ui::Pointer&) {
    if (_isInteractive) OnClick.Raise(*this);
}

void BuyCarButton::OnEnable() {
    Listen(CarSelection::OnCarSelected, &BuyCarButton::ShowPrice);
    if (const CarSOPtr& car = CarSelection::instance->SelectedCar()) ShowPrice(*car);
}

void DownloadPreview::OnEnable() {
    Listen(CarPrefabs::OnCarLoaded, &DownloadPreview::Refresh);
    Listen(CarMenuButton::OnClick, [this](CarMenuButton& button) {
        _showingCar = button._carSO;
        Refresh();
    });
    Refresh();
}

void DownloadPreview::Refresh() {
    const bool awaited = _showingCar && !CarPrefabs::IsCarLoad(*_showingCar);
    // With nothing awaited, both the sprite and the image are switched off, so no old picture
    // lingers.
    _spriteRenderer->sprite = awaited ? _showingCar->Icon : nullptr;
    _spriteRenderer->SetEnabled(awaited);
}

void DownloadButton::Click(const ui::Pointer&) {
    OnClick.Raise();
    Object().SetActive(false);
}

}  // namespace game
