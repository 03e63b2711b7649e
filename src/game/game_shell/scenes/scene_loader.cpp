/*
 * Translates the world's scene changes, which come as names, into an event with the game's own
 * scene values, and joins adverts to transitions and banner settings.
 */
#include "game/game_shell/scenes/scene_loader.h"

#include "engine/scene/world.h"
#include "game/framework/views/service_fade.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

engine::Event<Scenes, Scenes> sceneLoaded;

void World_OnActiveSceneChanged(const std::string& from, engine::Scene& to) {
    // A name outside the enum arrives as None, so listeners must expect that value.
    sceneLoaded.Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to.Name()));
}

}  // namespace

// Subscribe through this method: it is what connects `sceneLoaded` to the world, and before its
// first call nothing is raised.
engine::Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    engine::World::OnActiveSceneChanged.Add(&World_OnActiveSceneChanged);
    return sceneLoaded;
}

SceneLoader::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    // Passing an Action instead of a bool selects the base class's overload, so this does not call
    // itself. An empty Action means no advert.
    return SimulateTransition(std::move(on_screen_obscured), show_ads ? Action{AdsManager::ShowInterstitial} : Action{},
                              override_duration);
}

bool SceneLoader::IsSceneShown() { return !IsLoadingLevel() && !ServiceFade::IsShown(); }

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, platform::BannerPosition pos) {
    // The position is set first, so that a banner shown by the next line appears in its new place.
    AdsManager::SetBannerPosition(pos);
    if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

}  // namespace game
