/*
 * Implements the kinds of transition on top of the shared steps. The main one covers the screen,
 * asks the offers and loads the target; the one via empty first unloads the present scene and then
 * reuses LoadTarget. The simulations change no scene of their own: they wait behind the cover,
 * complete and call back. The simulation with offers can load an offer's scene on top, uncover it,
 * and stay the current transition until CompleteOffer covers the screen again and removes that
 * scene.
 */
#include "game/framework/scenes/transitions.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/service_fade.h"
#include "game/framework/views/warning_panel.h"
#include "game/services/analytics/analytics_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFirstProgress = 0.01f;

void SilenceListener(const Scene& scene) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        // The search ends at the first root with a listener; those on later roots are left as they
        // are.
        if (const auto listener = root->Get<AudioListener>()) return listener->SetEnabled(false);
    }
}

}  // namespace

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
    // An operation under way must be told directly. If none exists yet, StartLoad copies the flag
    // when it creates one.
    if (operation) operation->allowActivation = allow;
    return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
    LoaderLog("Prepare default transition");
    Cover({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    co_await LoadTarget(0.05f, 1);
}

Routine TransitionHandlerMain::LoadTarget(float offset, float share) {
    const float startTime = Clock::UnscaledTime();
    // Loadables come before the scene starts to load, and the time they take counts towards the
    // animation's minimum, as startTime was read earlier.
    if (handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();
    // When not even the first scene loads, the routine ends without Complete, so nothing here
    // uncovers the screen.
    if (!StartLoad()) co_return;

    co_await WaitForAnimation(startTime);
    while (!operation->isDone) {
        // With offset 0.05 and share 1, a progress of 0.5 shows as 0.55 and anything above 0.95 is
        // capped at 1. Via empty, with 0.6 and 0.5, the same 0.5 shows as 0.85.
        SceneLoaderBase::ChangeLoadProgress(std::min(offset + share * operation->progress, 1.f));
        co_await NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allow_done_transition) co_await NextFrame();
    Complete();
}

bool TransitionHandlerMain::StartLoad() {
    LoaderLog("Load target scene: {}", target_scene);
    // The fallback is written to target_scene itself, so that the load and the messages below name
    // the scene really asked for.
    if (!World::CanLoad(target_scene)) target_scene = SceneLoaderBase::first_scene();
    operation = World::LoadScene(target_scene);
    if (!operation) {
        LoaderError("First scene " + target_scene + " are not found.");
        WarningPanel::ShowNoConnection(true);
        return false;
    }
    operation->allowActivation = allow_done_transition;
    return true;
}

void TransitionViaEmpty::PrepareTransition() {
    LoaderLog("Prepare transition via empty");
    Cover({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    // The handle is not kept in loadAction on purpose: LoadEmptyScene ends in CheckAllOffers,
    // whose ContinueLoad would be ignored if loadAction were set. The name is read now, before the
    // empty scene exists.
    Host(LoadEmptyScene(SceneLoaderBase::GetCurrentSceneName()));
}

Routine TransitionViaEmpty::LoadEmptyScene(std::string current_scene) {
    LoaderLog("Load empty scene");
    // Made before the unload, so that a scene remains when the old one has gone.
    World::CreateEmptyScene(std::string{SceneLoaderBase::none_scene});
    for (const auto unload = World::UnloadScene(current_scene); !unload->isDone; co_await NextFrame()) {
        // Unloading fills the first half of the bar: a progress of 0.8 shows as 0.4. LoadTarget
        // goes on from 0.6.
        SceneLoaderBase::ChangeLoadProgress(unload->progress / 2);
    }
    // The cover is made transparent while the advert shows; LoadAction sets it back to opaque
    // before it loads.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    co_await LoadTarget(0.6f, 0.5f);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration)
    : TransitionHandler(std::string{SceneLoaderBase::transition_simulation}, duration),
      screen_changed(std::move(screen_changed)),
      show_ads(std::move(show_ads)) {
    visible_loading_ui = false;
    fade_color = kBlack;
}

void SimulationTransitionHandler::PrepareTransition() {
    LoaderLog("Prepare simulation transition without change scene");
    Cover({this, &SimulationTransitionHandler::ScreenGotObscured});
}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // Subscribed before show_ads runs, so that an advert which opens and closes within that call
    // is still noticed. In that case loadAction is already set and the check below starts nothing.
    ContinueLoadAfterAds();
    show_ads();
    // With no advert to show, none will ever report itself hidden.
    if (!AdsInterop::isFullscreenAdVisible() && !loadAction) ContinueLoad();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitUntilReady(Clock::UnscaledTime());
    CompleteAndCallBack();
}

Routine SimulationTransitionHandler::WaitUntilReady(float startTime) {
    // Asked first because LoadResourcesAction takes a frame even with an empty list, and the
    // loading UI would show for no reason.
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        co_await SceneLoaderBase::LoadResourcesAction();
    }
    co_await WaitForAnimation(startTime);
    while (!allow_done_transition) co_await NextFrame();
}

void SimulationTransitionHandler::CompleteAndCallBack() {
    // The callback runs once the fade-out has been started, not when it has ended.
    Complete();
    LoaderLog("Simulation call Screen Changed event");
    if (screen_changed) LoaderTry("On Screen Changed", screen_changed);
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed,
                                                                     float duration)
    : SimulationTransitionHandler(std::move(screen_changed), {}, duration),
      transition_name(std::move(transition_name)) {
    // While both names are equal, no offer's scene is loaded; LoadAction relies on this. The
    // member is named through this because the parameter of the same name has been moved from.
    target_scene = this->transition_name;
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
    ScreenObscured();
    // The loader is asked directly, because the handler's own CheckAllOffers would go on to
    // LoadAction after a redirect, before the offer's scene had been shown.
    switch (SceneLoaderBase::CheckAllOffers(transition_name, std::string{SceneLoaderBase::transition_simulation})) {
        case OfferReply::Skipped: return ContinueLoad();
        case OfferReply::ShowWithAds: return ContinueLoadAfterAds();
        case OfferReply::ShownNoAds: break;
    }
    ShowLoadingUI();
    LoaderLog("Load Offer scene: {}", target_scene);
    const auto operation = World::LoadScene(target_scene, LoadMode::Additive);
    // If the offer's scene cannot be loaded, LoadAction follows at once and sets target_scene
    // back. Until LoadOfferScene ends, the stored handle blocks ContinueLoad.
    loadAction = Host(operation ? LoadOfferScene(operation) : LoadAction());
}

Routine SimulationTransitionOffersHandler::LoadOfferScene(std::shared_ptr<SceneOperation> operation) {
    co_await WaitForAnimation(Clock::UnscaledTime());
    while (!operation->isDone) co_await NextFrame();
    Scene& scene = *World::FindScene(target_scene);
    SilenceListener(scene);
    World::SetActiveScene(scene);
    // Cleared so that ContinueLoad can start LoadAction after CompleteOffer. Uncover is used
    // instead of Complete, since the transition must remain the current one for
    // SceneOfferExtension::CompleteOffer to find it.
    loadAction.reset();
    Uncover();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    LoaderLog("Complete offer");
    Cover({this, [this] { ContinueLoad(); }});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const float startTime = Clock::UnscaledTime();
    // True only after a redirect. Without one there is nothing to unload and the simulation just
    // waits until it is ready.
    if (target_scene != transition_name) {
        // The offer's scene stays the target until it has gone.
        const auto unload = World::UnloadScene(target_scene);
        while (unload && !unload->isDone) co_await NextFrame();
        target_scene = transition_name;
    }
    co_await WaitUntilReady(startTime);
    // The simulated name is logged as the screen, even if an offer's scene was shown in between.
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndCallBack();
}

}  // namespace game
