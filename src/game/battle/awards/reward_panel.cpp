/*
 * Turns the player's place into a sum and pays it through Pay, which both the advert and the
 * closing of the panel go through. SetRewardText has to come first, as the sum is 0 until then.
 * RewardBlock only reveals its items, 0.2 seconds apart.
 */
#include "game/battle/awards/reward_panel.h"

#include "game/framework/localization/localization_manager.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "game/services/ads/ads_manager.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;

void RewardPanel::SetRewardText(int index) {
    constexpr std::array kPodiumRewards{200, 100, 50};
    constexpr int kConsolation = 25;
    // Index 0 pays 200 and index 2 pays 50, while 3 and -1 both get 25.
    _reward = index >= 0 && index < std::ssize(kPodiumRewards) ? kPodiumRewards[index] : kConsolation;
    _txtReward->SetText(fmt::format("+{}", _reward));
}

void RewardPanel::ClickRewardButton(Ref<SceneObject> button) {
    if (_isPaid) return;
    // An advert that ends after the panel has paid on the way out pays nothing more.
    AdsManager::ShowRewardedAd([self = Ref{this}, button] {
        if (self && self->Pay(2)) button->SetActive(false);
    });
}

void RewardPanel::ClosePanel() {
    Pay(1);
    if (VarStatic::Multyplayer && platform::Realtime::Client().IsConnected()) NetworkManager::CloseConnection();
}

void RewardPanel::OnDisable() {
    // The panel is only ever put away with its scene.
    if (!_isPaid) ClosePanel();
}

bool RewardPanel::Pay(int factor) {
    // The exchange sets the flag and returns its old value, so a second call leaves before it
    // reaches the bank.
    if (std::exchange(_isPaid, true)) return false;
    Bank::Add(Currency::Dollars, _reward * factor);
    _txtReward->SetText(fmt::format("+{}", _reward * factor));
    return true;
}

void RewardBlock::OnStart() { _getx2Text->SetText(LocalizationManager::GetString("GET") + " X2"); }

Routine RewardBlock::EnableObjects() {
    for (const Ref<SceneObject>& item : _rewardPanelObjects) {
        item->SetActive(true);
        co_await Seconds(0.2f);
    }
}

}  // namespace game
