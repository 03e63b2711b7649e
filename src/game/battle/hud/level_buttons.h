#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"
#include "game/game_shell/scenes/scenes.h"

namespace game {

class PausePanel;

/// Leaves the level; online by way of leaving the room.
class GarageButton : public engine::Component, public engine::ui::PointerHandler {
public:
    // Set by the template.
    Scenes _targetScene = Scenes::Menu;

    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    void OnEnable() override;
};

namespace battle {

/// Pauses the game. Online nothing stops, so it only opens and closes the pause panel.
class PauseButton : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<bool> OnSetPauseMultiplayer;

    // Set by the template.
    engine::Ref<PausePanel> _panel;  ///< Works the next two offline.
    engine::Ref<engine::SceneObject> _pausePanel;
    engine::Ref<engine::SceneObject> _fader;
    std::vector<engine::Ref<engine::SceneObject>> _objToEnable;  ///< What differs on the panel online.
    std::vector<engine::Ref<engine::SceneObject>> _objToDisable;

    void Toggle();
    void OnPointerClick(const engine::ui::Pointer&) override { Toggle(); }

private:
    void OnCreate() override;
    /// A pause belongs to its level: however the level is left, the next one opens unpaused.
    void OnDestroy() override { _isPaused = false; }
    void SetAvtivePausePanel();

    /// Online only.
    static inline bool _isPaused = false;
};

}  // namespace battle
}  // namespace game
