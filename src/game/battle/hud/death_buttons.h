#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace game {

/// Brings the player's car back for a price; online only after a wait.
class RespawnButton : public engine::Component, public engine::ui::PointerHandler {
public:
    // Set by the template.
    float _respawnDelay = 5;
    engine::Ref<engine::ui::Label> _label;
    engine::Ref<engine::ui::Button> _button;

    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    float _timer = 0;
    bool _startTimer = false;
};

/// For a player who cannot afford a respawn: money for watching an advert.
class MoneyForRewardButton : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<> OnStartShowReward;
    static inline engine::Event<> OnAddMoney;

    // Set by the template.
    int _reward = 50;  ///< Dollars.

    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    /// As a member it is one handler however often it is handed in, so two taps on one advert pay once.
    void Pay();
};

/// Once that money has come, puts another button in its place: the respawn that it pays for, or else a restart.
class RespawnController : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> restartButton;
    engine::Ref<engine::SceneObject> moneyForRewardButton;

private:
    void OnEnable() override;
    void MoneyForRewardButton_OnAddMoney();
};

}  // namespace game
