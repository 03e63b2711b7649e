#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// The parts of the HUD that go while the player's car is a wreck.
class OnEnableItemObjectsActivator : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _itemToDisable;
    std::vector<engine::Ref<engine::SceneObject>> _itemToEnable;
    std::vector<engine::Ref<engine::SceneObject>> _itemToEnableMultiplyer;  ///< In place of the last, online.

    void DisableUI();
    void EnableUI();
};

/// Shows its objects only during a pause.
class PauseMoneyCounter : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> objects;

private:
    void OnEnable() override;
    void PauseManager_OnPause(bool paused);
};

/// Marks a restart button while pressing it would bring an advert.
class RestartSceneButton : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _adSign;

private:
    void OnFrame() override;
};

}  // namespace game
