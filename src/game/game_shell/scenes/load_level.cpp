/*
 * Carries out what menu buttons ask for: scene changes, and flags in VarStatic that outlast the
 * scene. Most changes go through SceneLoader and its transition, while NextLevel and TInit load
 * through World directly. SetLoadingScene only notes a choice, and must come before LoadNextScene,
 * which acts on it.
 */
#include "game/game_shell/scenes/load_level.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/framework/core/key_listener.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/var_static.h"

namespace game {

using namespace engine;

void LoadSceneByIndex(int buildIndex) {
    const std::vector<std::string> names = World::SceneNames();
    // With five scenes the indices 0 to 4 pass. NextLevel on the last one asks for 5, which is
    // logged and leaves the player where they are.
    if (buildIndex < 0 || buildIndex >= std::ssize(names))
        return Log::Error("No scene has the build index {}", buildIndex);
    World::LoadScene(names[buildIndex]);
}

// The choice is held in three places that must agree: the member serves LoadNextScene on this
// object, and the two statics serve code that has no access to it.
void LoadLevel::SetLoadingScene(Scenes scene) {
    _nextScene = ToString(scene);
    VarStatic::NextScene = scene;
    VarStatic::MenuNextSceneStr = _nextScene;
}

void LoadLevel::LoadLevelNumber(const std::string& scene) { SceneLoader::SwitchToScene(scene); }

void LoadLevel::Restart() { SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene()); }

void LoadLevel::MainMenu() { SceneLoader::SwitchToScene(Scenes::Menu); }

void LoadLevel::NextLevel() { LoadSceneByIndex(World::ActiveScene().BuildIndex() + 1); }

void LoadLevel::SetSpawnBot(bool spawnBot) { VarStatic::SpawnBot = spawnBot; }

void LoadLevel::SetMultyplayer(bool multyplayer) { VarStatic::Multyplayer = multyplayer; }

void LoadLevel::PauseGame(int time_scale) { Clock::SetTimeScale(static_cast<float>(time_scale)); }

// Volume runs from 0 to 1, so a whole number makes this an on-off switch. Nothing is stored.
void LoadLevel::AudioRemove(int audio) { Audio::volume = static_cast<float>(audio); }

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Key::Escape);
    Listen(KeyListener::OnKeyPressed(), [this](Key key) {
        // The event carries whichever key was pressed, hence the test for Escape.
        if (key == Key::Escape) SceneLoader::SwitchToScene(sceneName.empty() ? ToString(target_scene) : sceneName);
    });
}

void DontDestroyThis::OnCreate() { World::Keep(Object()); }

void TInit::OnCreate() {
    // A later instance is kept through scenes as well, but `instance` stays with the first.
    if (!instance) instance = this;
    World::Keep(Object());
}

void TInit::SwitchToMenu() { World::LoadScene(ToString(Scenes::Menu)); }

}  // namespace game
