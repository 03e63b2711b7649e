#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// Clears the screen at the end of the battle, the player's dashboard included, and opens the end panel.
class CompleteButtle : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _gameCompleteCanvas;
    engine::Ref<engine::SceneObject> _gameCompleteCanvasHalloween;
    std::vector<engine::Ref<engine::SceneObject>> _goToDisable;

private:
    void OnEnable() override;
    void GameController_OnEndBattle();
    void HidePlayersDashboard();
};

}  // namespace game
