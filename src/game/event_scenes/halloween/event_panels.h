#pragma once

#include "engine/ui/label.h"
#include "game/game_shell/helpers/timer.h"

namespace game::Vantor::Halloween {

/// Flashes whenever a pumpkin breaks.
class PumpkinPopUpUI : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _popUp;

private:
    void OnEnable() override;
};

/// Remembers the balance with which the level began.
class PumkinCurrencyCalculator : public engine::Component {
public:
    /// The pumpkins gained since, from whatever source.
    static int GetCollectedItems();

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;

    static inline engine::Ref<PumkinCurrencyCalculator> _instance;
    int _pumpkinOnStartLevel = 0;
};

class HalloweenSceneEndPanel : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> m_TextCollectedPumpkins;

private:
    void OnEnable() override;
};

/// Advertises the event in the menu, at most once in its timer's period.
class MenuHalloweenBanner : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _banner;
    engine::Ref<Tools::Timer> _timer;

private:
    void OnStart() override;
};

}  // namespace game::Vantor::Halloween
