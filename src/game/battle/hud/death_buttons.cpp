#include "game/battle/hud/death_buttons.h"

#include "engine/core/clock.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_spawner.h"
#include "game/framework/localization/localization_manager.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/var_static.h"
#include "game/services/ads/ads_manager.h"

namespace game {

using namespace engine;

void RespawnButton::OnEnable() {
    _button->interactable = false;
    _timer = VarStatic::Multyplayer ? _respawnDelay : 0;
    _startTimer = true;
}

void RespawnButton::OnFrame() {
    if (!_startTimer) return;
    const std::string caption = LocalizationManager::GetString("REPAIR_YOUR_CAR");
    _startTimer = _timer >= 0;
    _button->interactable = !_startTimer;
    _label->SetText(_startTimer ? fmt::format("{} {}", caption, static_cast<int>(_timer)) : caption);
    _timer -= Clock::Delta();
}

void RespawnButton::OnPointerClick(const ui::Pointer&) {
    if (!_button->interactable || GameController::Instance->IsBattleEnd()) return;
    if (!Bank::Remove(Currency::Dollars, GameController::kRespawnCost)) return;
    // The button stays for the moment that the respawn takes, and must not charge again.
    _button->interactable = false;
    CarSpawner::Instance->RespawnCar({});
}

void MoneyForRewardButton::OnPointerClick(const ui::Pointer&) {
    OnStartShowReward.Raise();
    AdsManager::ShowRewardedAd({this, &MoneyForRewardButton::Pay});
}

void MoneyForRewardButton::Pay() {
    Bank::Add(Currency::Dollars, _reward);
    OnAddMoney.Raise();
}

void RespawnController::OnEnable() {
    Listen(MoneyForRewardButton::OnAddMoney, &RespawnController::MoneyForRewardButton_OnAddMoney);
}

void RespawnController::MoneyForRewardButton_OnAddMoney() {
    moneyForRewardButton->SetActive(false);
    // The advert's money was for a respawn: once it pays for one, the death offers it, as it would have at first.
    GameController& level = *GameController::Instance;
    if (!level.IsBattleEnd() && Bank::GetCountCurrency(Currency::Dollars) >= GameController::kRespawnCost) {
        return level.OfferWayOn();
    }
    restartButton->SetActive(true);
}

}  // namespace game
