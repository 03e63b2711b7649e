#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/garage/levels/mode_wheel.h"

namespace game {

/// A card of the level strip.
class LevelButton final : public PointerClickBase {
public:
    static inline engine::Event<LevelButton&> OnClick;

    // Set by the template.
    Scenes _scene = Scenes::None;
    bool _multiplayer = false;  ///< It leads to the online lobby.
    bool _battleScene = true;   ///< The mode wheel opens beside it.
    bool _spawnBot = false;
    CompetitionType competitionType = CompetitionType::None;  ///< For a card that starts at once.
    engine::Ref<engine::SceneObject> _fade;                   ///< Shown while another card is selected.
    engine::Ref<engine::SceneObject> _bottomCorner;           ///< Hidden while this one is. Optional.
    engine::Ref<LoadLevel> _loadLevel;

    std::string SceneName() const { return ToString(_scene); }
    bool IsSelected() const { return _selected; }
    /// With `defaultSelect` it looks as it does while no card is selected.
    void Selected(bool flag, bool defaultSelect = false);

private:
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override;

    bool _selected = false;
    bool _isBattleSceneOpened = false;  ///< A selection has only just been closed.
    engine::Tween _resetTween;
};

/// Decides whether a tapped card starts its level, waits for a mode, or hands over to the lobby.
class StartLevelButton final : public PointerClickBase {
public:
    // Set by the template.
    engine::Ref<LoadLevel> _loadLevel;
    engine::Ref<engine::ui::Image> _interactionArea;  ///< With the next, for a start button of its own. Optional.
    engine::Ref<engine::SceneObject> _view;
    std::string _sceneDefault = "Big_Tramplin";
    bool _battleSelectedDefault = false;

    engine::Event<> OnClickMultiplayer;

    const std::string& Scene() const { return _scene; }
    bool IsBattleSelected() const { return _battleSelected; }
    /// Starts the selected level, in the mode that the button has set.
    void SetBattleType(BattleTypeButton& button);
    void ResetToDefault();
    void SetInteractive(bool interactive);

private:
    void OnCreate() override { ResetToDefault(); }
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override { Proceed(); }
    void LevelButton_OnClick(LevelButton& card);
    void Proceed();
    void Load();

    std::string _scene;
    bool _battleSelected = false;
    engine::Ref<LevelButton> _lastLevelSelectedButton;
};

}  // namespace game
