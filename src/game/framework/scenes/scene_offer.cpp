/*
 * Decides whether an offer may step into a scene change, and sends the player onwards when it is
 * done. SceneOfferBase runs its checks in TryShow, points the running transition at its own scene,
 * and starts its interval only in OnComplete. The sleepless offer uses the same call just to set
 * the sleep timeout for the scene ahead, and answers Skipped.
 */
#include "game/framework/scenes/scene_offer.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "platform/device/device.h"

namespace game {

using platform::Device;

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // A transition still in progress, such as a simulation that waits while the offer's scene
    // shows, finishes the job itself; otherwise a new switch leads to the suspended scene.
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    LoaderLog("Complete Offer and continue load: {}", suspended);
    SceneLoaderBase::SwitchToScene(suspended);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        LoaderError("You can't call transition to " + OfferScene() +
                    "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    // The first test keeps an offer from leading back to itself when its own scene is left.
    if (current_scene == OfferScene() || (!allowOnSameScene && current_scene == target_scene))
        return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

    const OfferReply reply = OnShow(current_scene);
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(OfferScene());
    return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) const {
    return Device::IsReachable() && ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
    last_show_time = engine::Clock::Time();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
    // With the default interval of 65 and a completion at 100, the offer is due after 165, not at
    // it. Before the first completion the sum is hugely negative, so the check passes.
    return engine::Clock::Time() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
    return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) { return engine::World::CanLoad(scene_name); }

bool SleeplessSceneBaseOffer::IsEmpty() const {
    // Sleep is switched off here because such an offer counts as empty: it is not registered, so
    // its TryShow is not asked.
    if (IsNeverSleepScreen()) SetSleepTimeout(true);
    return IsNeverSleepScreen() || ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() const {
    // The usual timeout has to come back here, since AskOffers drops the offer right after this
    // answer.
    if (ScenesList().empty()) SetSleepTimeout(false);
    return !ScenesList().empty();
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    constexpr int kUsualSeconds = 60;
    Device::SetSleepTimeout(neverSleep ? Device::kNeverSleep : kUsualSeconds);
}

}  // namespace game
