#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/game_shell/scenes/scenes.h"

namespace game {

/// Loads the scene with that build index at once, with no transition.
void LoadSceneByIndex(int buildIndex);

/// What the buttons of menus and levels call to change the scene.
class LoadLevel : public engine::Component {
public:
    /// Loads nothing yet.
    void SetLoadingScene(Scenes scene);
    void LoadNextScene() { LoadLevelNumber(_nextScene); }
    void LoadLevelNumber(const std::string& scene);
    void Restart();
    /// To the garage.
    void MainMenu();
    void NextLevel();

    void SetSpawnBot(bool spawnBot);
    void SetMultyplayer(bool multyplayer);
    void PauseGame(int time_scale);
    void AudioRemove(int audio);

private:
    std::string _nextScene;
};

/// Makes Escape lead to another scene.
class SwitchBackToScene : public engine::Component {
public:
    // Set by the template.
    std::string sceneName;  ///< When given, it holds over `target_scene`.
    Scenes target_scene = Scenes::None;

private:
    void OnEnable() override;
};

/// Keeps its object through every scene.
class DontDestroyThis : public engine::Component {
    void OnCreate() override;
};

/// The start-up object, which is kept through every scene.
class TInit : public engine::Component {
public:
    static inline engine::Ref<TInit> instance;

    /// With no transition.
    void SwitchToMenu();

private:
    void OnCreate() override;
};

}  // namespace game
