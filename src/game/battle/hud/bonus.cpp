/*
 * Turns reported damage into Dollars with a rising multiplier and shows the gains on screen. The
 * controller pays each bonus into the bank at once and adds it to a running sum, which it
 * announces when the player dies. The text component learns of both only through the controller's
 * events.
 */
#include "game/battle/hud/bonus.h"

#include "engine/core/log.h"
#include "game/battle/game_controller.h"
#include "game/game_shell/bank.h"

namespace game {

using namespace engine;

void BonusController::OnEnable() {
    Listen(GameController::OnDiePlayer, [this] { OnPlayerDie.Raise(_earnedMoney); });
}

void BonusController::CarHealth_OnTakeDamage(int damage) {
    constexpr int kHighestMultiplier = 5;
    // Raised before it is used: from 1, a damage of 10 counts as 20, and at the cap of 5 as 50,
    // each then scaled by _damageKoef.
    _bonusMuliplayer = std::min(_bonusMuliplayer + 1, kHighestMultiplier);
    const int bonus = static_cast<int>(_damageKoef * static_cast<float>(damage * _bonusMuliplayer));
    // The cast drops the fraction, so slight damage may earn nothing; the multiplier has risen all
    // the same.
    if (bonus == 0) return;
    _earnedMoney += bonus;
    Bank::Add(Currency::Dollars, bonus);
    Log::Info("{}", _bonusMuliplayer);
    OnSetBonus.Raise(bonus, _bonusMuliplayer);
}

void BonusTextUI::OnEnable() {
    Listen(BonusController::OnSetBonus, &BonusTextUI::BonusController_OnSetBonus);
    Listen(BonusController::OnPlayerDie, &BonusTextUI::ShowResultPanel);
}

void BonusTextUI::BonusController_OnSetBonus(int bonus, int multiplier) {
    ShowText(bonus, *_bonusText, *_bonusRoot, "+ ");
    if (multiplier != 1) ShowText(multiplier, *_bonusMultiplyer, *_bonusMultiplyerRoot, "BONUS x");
}

void BonusTextUI::ShowResultPanel(int money) {
    _earnedMoney->SetText(fmt::format("+ {}", money));
    _earnedMoneyRoot->SetActive(true);
}

Tween BonusTextUI::ShowText(int value, ui::Label& label, SceneObject& root, std::string_view prefix) {
    // A bonus may arrive while the last is still showing. The old tween has to go first, or it
    // would keep scaling the root and hide it too early.
    Tween::KillAllOf(root);
    root.SetLocalScale({});
    label.SetText(fmt::format("{}{}", prefix, value));
    root.SetActive(true);
    // Two loops of half a second grow the text and shrink it again, so it shows for one second.
    // The callback refers to root, which must outlive the tween.
    return Tween::Scale(root, Vec3{1}, 0.5f).SetLoops(2, LoopMode::Yoyo).OnComplete([&root] { root.SetActive(false); });
}

}  // namespace game
