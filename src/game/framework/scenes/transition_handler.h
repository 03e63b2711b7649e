#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/handler.h"
#include "engine/scene/routine.h"
#include "game/framework/scenes/scene_offer.h"

namespace game {

/// One run of covering the screen, doing some work and uncovering it. It is used once.
class TransitionHandler : public engine::Tracked, public std::enable_shared_from_this<TransitionHandler> {
public:
    /// An offer may replace it.
    std::string target_scene;

    // Options. A negative duration means the project's.
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    TransitionHandler& FadeColor(engine::Color color);
    /// The least real time for which the loading shows.
    TransitionHandler& AnimationDuration(float duration);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// While this is off, the transition waits with the screen covered.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Accepts the transition, which then begins in the next frame, or logs why not.
    bool IsValid();
    virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}
    /// Ends the transition in progress, if any, without a fade.
    static void Stop();

protected:
    TransitionHandler(std::string scene, float duration);

    virtual void PrepareTransition() = 0;
    /// The work behind the covered screen. It ends with Complete.
    virtual engine::Routine LoadAction() = 0;
    virtual void Complete();

    /// Fades in and then calls `next`, unless the transition is gone by then.
    void Cover(engine::Handler<> next);
    void Uncover() const;
    void ScreenObscured() const;
    /// Goes on to load, at once or after the advert that an offer shows.
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoadAfterAds();
    void ContinueLoad();
    /// Runs a routine of this transition, which it keeps alive.
    engine::RoutineHandle Host(engine::Routine routine);
    void ShowLoadingUI() const;
    engine::Routine WaitForAnimation(float startTime) const;

    float fade_in_duration;
    float fade_out_duration;
    float animation_duration = 0;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    bool allow_done_transition = true;
    engine::Color fade_color = engine::kClear;
    std::optional<engine::RoutineHandle> loadAction;  ///< Set once the loading has begun.

private:
    enum LoadState { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare };

    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);

    LoadState loadState = loadStateAwake;
};

}  // namespace game
