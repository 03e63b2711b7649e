#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace game {

/// Money for damage, at a rate that grows with every hit.
class BonusController : public engine::Component {
public:
    /// With the bonus and its multiplier.
    static inline engine::Event<int, int> OnSetBonus;
    /// With all that was earned.
    static inline engine::Event<int> OnPlayerDie;

    // Set by the template.
    float _damageKoef = 0.5f;  ///< Dollars for a percent of damage, before the multiplier.

    void CarHealth_OnTakeDamage(int damage);

private:
    void OnEnable() override;

    int _earnedMoney = 0;
    int _bonusMuliplayer = 0;
};

/// The pop-ups of those bonuses.
class BonusTextUI : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> _bonusText;
    engine::Ref<engine::ui::Label> _bonusMultiplyer;
    engine::Ref<engine::ui::Label> _earnedMoney;
    engine::Ref<engine::SceneObject> _bonusRoot;
    engine::Ref<engine::SceneObject> _bonusMultiplyerRoot;
    engine::Ref<engine::SceneObject> _earnedMoneyRoot;

    void ShowResultPanel(int money);
    /// Takes the place of the pop-up that `root` is showing.
    static engine::Tween ShowText(int value, engine::ui::Label& label, engine::SceneObject& root,
                                  std::string_view prefix);

private:
    void OnEnable() override;
    void BonusController_OnSetBonus(int bonus, int multiplier);
};

}  // namespace game
