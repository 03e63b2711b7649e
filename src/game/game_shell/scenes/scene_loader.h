#pragma once

#include "game/framework/scenes/scene_loader_base.h"
#include "game/game_shell/scenes/scenes.h"
#include "platform/adverts/ad_types.h"

namespace game {

/// The scene loader, taking the game's own scenes.
class SceneLoader : public SceneLoaderBase {
public:
    using SceneLoaderBase::SimulateTransition;
    using SceneLoaderBase::SwitchToScene;

    /// With the scene that was active, and the one that now is.
    static engine::Event<Scenes, Scenes>& OnSceneLoaded();

    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1) {
        return SwitchToScene(ToString(target_scene), fade_duration);
    }
    static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration = -1) {
        return SwitchToScene(ToString(target_scene), transition_type, fade_duration);
    }
    /// Covers and uncovers the screen; with `show_ads`, an interstitial may come between.
    static Transition SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration = -1);
    /// Until the next change of scene. Without `visible`, the banner is only moved.
    static void OverrideBannerSettings(std::optional<bool> visible, platform::BannerPosition pos);

    /// The player sees the scene: no transition runs and the fade is gone.
    static bool IsSceneShown();

    /// None for a scene that is not one of the game's.
    static Scenes GetCurrentScene() { return Utils::ToEnum<Scenes>(GetCurrentSceneName()); }
};

/// No scene of the game keeps the screen awake.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return {}; }
};

}  // namespace game
