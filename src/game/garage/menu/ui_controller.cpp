/*
 * Reacts to car selection, purchases, adverts, network changes and tab taps, and turns them into
 * which buttons and panels are active. Most paths that touch the car's buttons end in
 * SetActiveButtons, which works out the whole set from the car's access type and the network, or
 * in EnablePlayButton, which leaves only play. The selected car itself is held by CarSelection and
 * is asked for again at each step. Panels go through ShowOnly, which keeps them exclusive.
 */
#include "game/garage/menu/ui_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/framework/views/startup_notices.h"
#include "game/game_shell/connectivity/network_checker.h"
#include "game/garage/cars/car_buttons.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/daily/daily_rewards.h"
#include "game/garage/saved_goods.h"
#include "game/multiplayer/panels/error_panel.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;
using platform::Device;

void UIController::OnEnable() {
    // The setting is global to the input, so OnDisable has to turn it back on for whatever runs
    // after the menu.
    Input::SetMultiTouch(false);
    Listen(CarSelection::OnCarInitComplete, &UIController::RefreshButtons);
    Listen(CarSelection::OnCarSelected, &UIController::CarSelection_OnCarSelected);
    Listen(CarSelection::OnCarSelectVeryBigCar, &UIController::CarSelection_OnCarSelectVeryBigCar);
    Listen(CarDailyReward::OnOpenDailyCar, &UIController::RefreshButtons);
    Listen(NetworkChecker::OnConnectionChanged, &UIController::NetworkChecker_OnConnectionChanged);
    Listen(MenuCategoryButton::OnClick, &UIController::MenuCategoryButton_OnClick);
    Listen(BuyCarButton::OnClick, &UIController::BuyCarButton_OnClick);
    // Remembers which kind of reward button was tapped last, because the advert's completion event
    // does not say what it was watched for.
    Listen(MenuCarRewardButton::OnClick, [this] { _isRewardFromCarButton = true; });
    Listen(DailyRewardButton::OnClickReward, [this] { _isRewardFromCarButton = false; });
    Listen(AdsManager::OnRewardedComplete, &UIController::AdsManager_OnRewardedComplete);
}

void UIController::OnStart() {
    SavedGoods::TellOfUnknownCars();
    StartupNotices::ShowPending();
}

void UIController::OnDisable() { Input::SetMultiTouch(true); }

void UIController::OnApplicationFocus(bool focused) {
    // The network or the car's access may have changed while the game was in the background.
    if (focused) RefreshButtons();
}

// The selected car's buttons

bool UIController::IsFromDailyRewardGift(const CarSO& car) { return BuyCarsDataHolder::IsGift(car); }

void UIController::RefreshButtons() {
    // Before a car has been selected the pointer is null, and the buttons stay as they are.
    if (const CarSOPtr& car = _carSelection->SelectedCar()) SetActiveButtons(*car);
}

void UIController::SetActiveButtons(const CarSO& car) {
    // This comes before the early return for gifts, so a gift car's play button also follows the
    // load state.
    SetButtonInteractive(CarPrefabs::IsCarLoad(car));
    if (IsFromDailyRewardGift(car)) return EnablePlayButton();
    const AccessType access = BuyCarsDataHolder::GetAccesType(car);
    const bool online = Device::IsReachable();
    // A rewarded car without a network, for example, hides play and buy, shows buyOrAd, and inside
    // it shows _noConnection instead of reward.
    play->Object().SetActive(access == AccessType::Free);
    buy->Object().SetActive(access == AccessType::Buy);
    buyOrAd->Object().SetActive(access == AccessType::Rewarded);
    // The access type need not be checked here, since buyOrAd holds this button and hides it for
    // other cars.
    reward->Object().SetActive(online);
    _noConnection->Object().SetActive(access == AccessType::Rewarded && !online);
}

void UIController::SetButtonInteractive(bool flag) {
    for (const Ref<ui::Button>& button : {play, reward, buy, buyOrAd}) button->interactable = flag;
}

void UIController::EnablePlayButton() {
    // _noConnection is not in the list, but it sits inside buyOrAd and disappears with it.
    for (const Ref<ui::Button>& button : {play, reward, buy, buyOrAd}) button->Object().SetActive(button == play);
}

void UIController::CarSelection_OnCarSelected(const CarSO& car) {
    // Cars are compared by address, so the list must refer to the same asset objects that the
    // selection hands out. A listed car hides the button.
    _coloringButton->SetActive(std::ranges::count(_carToDisableColoringButton, &car, &CarSOPtr::get) == 0);
    SetActiveButtons(car);
}

void UIController::CarSelection_OnCarSelectVeryBigCar(CarSelection::CarSize size) {
    using enum CarSelection::CarSize;
    _carSettingsPanel->SetAnchoredPosition(size == VeryBig ? _veryBigCarPosition
                                           : size == Big   ? _bigCarPosition
                                                           : _defaultPosition);
}

void UIController::NetworkChecker_OnConnectionChanged() {
    // With both inactive, as EnablePlayButton can leave them, a network change must not bring an
    // offer back. Otherwise exactly one of the two ends up active.
    if (!reward->Object().IsActive() && !_noConnection->Object().IsActive()) return;
    reward->Object().SetActive(Device::IsReachable());
    _noConnection->Object().SetActive(!Device::IsReachable());
}

// Getting a car

void UIController::BuyCarButton_OnClick() {
    const CarSO& car = *_carSelection->SelectedCar();
    // The callback passes on whether the ownership could be stored, so the bank learns of a
    // failure.
    Bank::Buy(car.Currency, car.Price, [this] { return OpenCarDefineBuy(); });
}

bool UIController::OpenCarDefineBuy() {
    if (!BuyCarsDataHolder::SetBuy(_carSelection->SelectedCar()->AssetName)) return false;
    EnablePlayButton();
    _carSelection->UpdateCarButtons();
    return true;
}

void UIController::ShowRew() {
    OnClickRewrd.Raise();
    // The first callback lends the car and the second only reports the end. Both raise
    // OnRewardComplete, so whoever heard OnClickRewrd also hears the advert finish.
    AdsManager::ShowRewardedAd({this, &UIController::OpenCarDefineReward}, {this, [] { OnRewardComplete.Raise(); }});
}

void UIController::OpenCarDefineReward() {
    // Raised before the access check, so listeners are told even when no car is lent.
    OnRewardComplete.Raise();
    const CarSO& car = *_carSelection->SelectedCar();
    if (car.AssesType != AccessType::Rewarded) return;
    EnablePlayButton();
    BuyCarsDataHolder::Lend(car.AssetName);
    BuyCarsDataHolder::SetWachedReward(car.AssetName);
}

void UIController::AdsManager_OnRewardedComplete() {
    // A daily reward's advert clears the flag and so raises nothing here. The selected car must
    // also still be one that is offered for an advert.
    if (_isRewardFromCarButton &&
        BuyCarsDataHolder::GetAccesType(*_carSelection->SelectedCar()) == AccessType::Rewarded) {
        OnCompleteAds.Raise();
    }
}

// Panels

void UIController::OpenLobbyPanel() {
    if (!Device::IsReachable()) return ErrorPanel::Show("NO INTERNET");
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, "OpenMuliplayerUi");
    ShowOnly(_lobbyPanel);
}

void UIController::ShowOnly(Ref<SceneObject> panel) {
    for (const Ref<SceneObject>& other : {_carListMenu, _levelList, _lobbyPanel, _roomPanel}) {
        // Panels that the template leaves unset are skipped, but the panel to show must be set, as
        // it is used unchecked below.
        if (other && other != panel) other->SetActive(false);
    }
    _settingsMenu->SetActive(panel == _carListMenu);
    panel->SetActive(true);
}

void UIController::MenuCategoryButton_OnClick(MenuCategoryButton& clicked) {
    // Tabs are matched by category, not by identity, so the tapped one stands up and those of
    // other categories go down in the same pass.
    for (const Ref<MenuCategoryButton>& tab : _menuCategoryButtons)
        tab->Activate(tab->_menuCategory == clicked._menuCategory);
}

}  // namespace game
