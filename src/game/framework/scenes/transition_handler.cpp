/*
 * Runs the steps that all transitions share and leaves the scene work to the subclasses. IsValid
 * queues NextFrameInit, which calls PrepareTransition; once the screen is covered, the subclass
 * asks the offers or goes straight to ContinueLoad, which hosts LoadAction, and Complete uncovers
 * the screen. Two marks guard the order: loadState lets the preparation begin once, and a set
 * loadAction means that loading has begun, so further requests to load are ignored.
 */
#include "game/framework/scenes/transition_handler.h"

#include "engine/core/clock.h"
#include "engine/ui/event_system.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/service_fade.h"

namespace game {

using namespace engine;

namespace {

// Only negative values are replaced; 0 stays and means no fade time.
float OrProjectDuration(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

// The parameter lives in the coroutine's frame, so the handler stays alive until the routine ends,
// even if the loader has let go of it.
Routine RunHolding([[maybe_unused]] std::shared_ptr<TransitionHandler> owner, Routine routine) {
    co_await std::move(routine);
}

}  // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration)
    : target_scene(std::move(scene)),
      fade_in_duration(OrProjectDuration(duration)),
      fade_out_duration(fade_in_duration) {}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrProjectDuration(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrProjectDuration(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    LoaderLog("Set Wait of allowance to complete transition");
    // Turning this off only silences the event; the transition itself goes on as before.
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    LoaderLog("Allow scene activation state changed to {}", allow ? "True" : "False");
    // The flag starts nothing by itself: the loading routines look at it each frame before they
    // complete.
    allow_done_transition = allow;
    return *this;
}

// Besides checking, this queues the start. The delay of one frame leaves the caller time to set
// the options on the returned transition.
bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        LoaderError("Switch to Null scene is impossible!");
        return false;
    }
    if (loadAction) {
        LoaderError("The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
    return true;
}

void TransitionHandler::NextFrameInit() {
    // Reached when IsValid was called twice in a frame, or when Stop came before the first step.
    if (loadState != loadStateWaitOfPrepare) {
        return LoaderLog("The call init the scene transition, was ignored since init already started.");
    }
    loadState = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::Stop() {
    // This shared copy holds the handler through the whole call, even if the loader drops its own
    // in Complete.
    const auto transition = SceneLoaderBase::GetTransitionHandler();
    if (!transition) return;
    LoaderLog("Stop transition action");
    // Marked as begun and as loading, so that no step that is still due does anything.
    transition->loadState = loadStatePrepare;
    // If loading has not begun, an empty handle is stored, because a loadAction with any value
    // makes ContinueLoad return early.
    transition->loadAction = transition->loadAction.value_or(RoutineHandle{});
    transition->loadAction->Stop();
    transition->fade_out_duration = 0;
    transition->Complete();
}

void TransitionHandler::Complete() {
    // The fade-out is only started here; the loader is told at once, without waiting for the
    // screen to clear.
    Uncover();
    SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Cover(Handler<> next) {
    ServiceFade::FadeScreen(1, fade_in_duration, std::move(next), fade_color);
}

void TransitionHandler::Uncover() const {
    ui::EventSystem::EnsureExists();
    // This mirrors ShowLoadingUI. If the option were turned off in between, the loading UI would
    // not be hidden here.
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
}

void TransitionHandler::ScreenObscured() const {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    // Skipped and ShownNoAds take the same path: a redirect has already replaced target_scene,
    // which LoadAction reads later.
    reply == OfferReply::ShowWithAds ? ContinueLoadAfterAds() : ContinueLoad();
    return reply;
}

void TransitionHandler::ContinueLoadAfterAds() {
    AdsInterop::OnFullscreenAdVisibilityChanged.Add(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // The event also reports an advert appearing. Only its hiding continues the transition, and
    // the subscription goes first so that later adverts do not call back.
    if (adsVisible) return;
    AdsInterop::OnFullscreenAdVisibilityChanged.RemoveAll(this);
    LoaderLog("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    // The advert's event and a direct call can both arrive here; the first one wins.
    if (loadAction) {
        return LoaderLog(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
    }
    LoaderLog("Start coroutine of Load scene resources");
    loadAction = Host(LoadAction());
}

RoutineHandle TransitionHandler::Host(Routine routine) {
    // shared_from_this needs a handler that a shared_ptr already owns, so this must not be called
    // from a constructor.
    return CoroutineHandler::Start(RunHolding(shared_from_this(), std::move(routine)));
}

void TransitionHandler::ShowLoadingUI() const {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
}

Routine TransitionHandler::WaitForAnimation(float startTime) const {
    // With a duration of 2, a start at 10 and the clock at 11.5, this waits 0.5; at 13 the result
    // is -1 and it returns at once. Unscaled time keeps it independent of the game's time scale.
    const float left = animation_duration - (Clock::UnscaledTime() - startTime);
    if (left > 0) co_await RealSeconds(left);
}

}  // namespace game
