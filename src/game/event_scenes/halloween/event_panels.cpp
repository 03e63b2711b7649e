/*
 * Feeds the pumpkin event's pop-up, end panel and menu banner. The end panel's count is the bank
 * balance now less the one noted at the level's start.
 */
#include "game/event_scenes/halloween/event_panels.h"

#include "game/event_scenes/effects/pop_up.h"
#include "game/event_scenes/halloween/pumpkin.h"
#include "game/framework/localization/localization_manager.h"
#include "game/game_shell/bank.h"

namespace game::Vantor::Halloween {

void PumpkinPopUpUI::OnEnable() {
    constexpr float kGrowSeconds = 0.5f;
    Listen(Pumpkin::OnCollectPumpkin, [this](Pumpkin&) { PopUp(*_popUp, kGrowSeconds); });
}

void PumkinCurrencyCalculator::OnStart() { _pumpkinOnStartLevel = Bank::GetCountCurrency(Currency::Pumpkins); }

int PumkinCurrencyCalculator::GetCollectedItems() {
    // A start at 120 and a balance of 135 give 15; pumpkins spent meanwhile would lower the
    // result. The level needs a calculator object for this call.
    return Bank::GetCountCurrency(Currency::Pumpkins) - _instance->_pumpkinOnStartLevel;
}

void HalloweenSceneEndPanel::OnEnable() {
    // The text is written only on enabling, so later gains do not show while the panel stays open.
    m_TextCollectedPumpkins->SetText(fmt::format("{} {}", PumkinCurrencyCalculator::GetCollectedItems(),
                                                 LocalizationManager::GetString("COLLECTED")));
}

void MenuHalloweenBanner::OnStart() {
    if (!_timer->IsTimeUp()) return;
    _banner->SetActive(true);
    _timer->StartTimer();
}

}  // namespace game::Vantor::Halloween
