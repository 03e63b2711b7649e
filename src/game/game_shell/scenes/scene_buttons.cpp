/*
 * Sends clicks on to scenes and tracks how far a list of levels is unlocked. The stored preference
 * decides: UnLockLevel raises it, and UIUpdate reads it back into `levelUnLock` and enables the
 * buttons to match.
 */
#include "game/game_shell/scenes/scene_buttons.h"

#include "game/game_shell/scenes/load_level.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/services/analytics/analytics_manager.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

constexpr const char* kUnlockedKey = "levels";

}  // namespace

void GoToSceneButton::Click(const ui::Pointer&) {
    // Reset before the switch, so that the mode is already 0 when the transition begins.
    if (resetGameMode) AnalyticsManager::game_mode = 0;
    SceneLoader::SwitchToScene(safeTarget.empty() ? ToString(target) : safeTarget);
}

void Restart::OnCreate() {
    Object().Get<ui::Button>()->OnClick.Add([] { SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene()); });
}

void LevelsManagers::loadLevel(int levelIndex) { LoadSceneByIndex(levelIndex); }

// Unlocks one level per call. With 8 levels, a value of 7 is stored as 8; at 8 only `currentLevel`
// changes.
void LevelsManagers::UnLockLevel() {
    currentLevel = levelUnLock;
    if (levelUnLock >= LevelCount) return;
    Preferences::SetInt(kUnlockedKey, levelUnLock + 1);
    UIUpdate();
}

void LevelsManagers::UIUpdate() {
    levelUnLock = Preferences::GetInt(kUnlockedKey, 1);
    // Buttons count from 0 and levels from 1: with 3 unlocked, buttons 0, 1 and 2 respond.
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->interactable = i < levelUnLock;
}

void LevelsManagers::OnStart() {
    UIUpdate();
    currentLevel = levelUnLock;
}

}  // namespace game
