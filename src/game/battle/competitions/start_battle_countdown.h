#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine::ui {
class Label;
}

namespace game {

/// Whether the chosen mode starts at once, with no table of cars and no countdown.
bool StartsWithoutCountdown();

/// Counts down to the battle once the table of cars has closed. Until then the player has no controls, and no car
/// rolls off its place.
class StartBattleCountdown : public engine::Component {
public:
    /// The battle starts.
    static inline engine::Event<> OnCountdownEnd;
    /// From then until the level is left.
    static inline bool _isCounntdounEnd = false;

    // Set by the template.
    engine::Ref<engine::ui::Label> m_CountdownText;
    engine::Ref<engine::SceneObject> _textRoot;
    float _duration = 3;
    std::vector<engine::Ref<engine::SceneObject>> _gameplayUI;

private:
    enum class CountdownState { None, Start, Shown };

    void OnEnable() override;
    void OnDisable() override { _isCounntdounEnd = false; }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void ConnectingPlayersPanel_OnCloseRatingPanel();
    void AllowPlay(bool allowed);

    bool _holdsCars = false;
    float _timer = 0;
    CountdownState _countdownState = CountdownState::None;
};

}  // namespace game
