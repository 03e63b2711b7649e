#pragma once

#include <vector>

#include "game/framework/views/click_handlers.h"
#include "game/game_shell/scenes/scenes.h"

namespace game {

class GoToSceneButton final : public PointerClickBase {
public:
    // Set by the template.
    std::string safeTarget;  ///< When given, it holds over `target`.
    bool resetGameMode = false;
    Scenes target = Scenes::None;

private:
    void Click(const engine::ui::Pointer& eventData) override;
};

/// Makes the button on its object start the level again.
class Restart final : public engine::Component {
    void OnCreate() override;
};

/// A list of levels that are unlocked one after the other.
class LevelsManagers final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    int LevelCount = 8;

    int levelUnLock = 1;
    int currentLevel = 1;

    /// By build index, with no transition.
    void loadLevel(int levelIndex);
    void UnLockLevel();
    void UIUpdate();

private:
    void OnStart() override;
};

}  // namespace game
