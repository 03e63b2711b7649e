/*
 * Two separate reasons, a pause and an advert hold, stop the clock and the sound. Both are judged
 * through IsTimeHeld, so ending one does not release what the other still holds. A change of pause
 * also raises `OnPause`, through which TweenInit stops and resumes tweens.
 */
#include "game/framework/core/pause_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/application_event_agent.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"

namespace game {

using namespace engine;

namespace {

std::vector<Tween> pausedTweens;

bool IsTimeHeld() { return PauseManager::IsPaused() || PauseManager::IsHeldForAdvert(); }

/// A physics step while time is held means that a listener has set a time scale of its own.
Routine HoldTimeStill() {
    for (co_await NextPhysicsStep(); IsTimeHeld(); co_await NextPhysicsStep()) Clock::SetTimeScale(0);
}

}  // namespace

void PauseManager::StaticAwake() {
    // Throws while the start-up switch is off, and then the handler below is not added.
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause().Add(&OnApplicationPause);
}

void PauseManager::SetPause(bool pause) {
    // `allowAppPause` is the opposite of the pause that code asked for, so equal values mean a
    // change. SetPause(true) on a fresh game turns it false, and application events are ignored
    // until SetPause(false).
    if (pause == allowAppPause) {
        allowAppPause = !pause;
        QelDebugExtensions::Log(QelDebug::SceneLoader, "App pause {}", pause ? "locked" : "unlocked");
    }
    ApplyPauseState(pause);
}

void PauseManager::OnApplicationPause(bool appPause) {
    if (!allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    QelDebugExtensions::Log(QelDebug::SceneLoader, "App pause changed to {} by the engine's event",
                            appPause ? "True" : "False");
    ApplyPauseState(appPause);
}

void PauseManager::ApplyPauseState(bool newState) {
    if (std::exchange(pauseState, newState) == newState) return;
    // A pause that ends under an advert hands back the whole speed, once the advert has gone.
    if (advertHold) timeScaleBeforeAdvert = 1;
    // If a pause ends while an advert holds, the scale stays 0 here, and letting go of the advert
    // sets it to 1.
    Clock::SetTimeScale(IsTimeHeld() ? 0 : 1);
    Audio::paused = IsTimeHeld();
    if (newState) CoroutineHandler::Start(HoldTimeStill());
    OnPause.Invoke(newState);
}

void PauseManager::HoldForAdvert(bool hold) {
    if (std::exchange(advertHold, hold) == hold) return;
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Game time {} for an advert", hold ? "held" : "let go");
    if (hold) {
        // During a pause the clock may stand at 0, and restoring that would leave the game frozen,
        // so 1 is kept instead. Slow motion at 0.5 is remembered and comes back as 0.5.
        timeScaleBeforeAdvert = pauseState ? 1 : Clock::TimeScale();
        CoroutineHandler::Start(HoldTimeStill());
    }
    Clock::SetTimeScale(IsTimeHeld() ? 0 : timeScaleBeforeAdvert);
    Audio::paused = IsTimeHeld();
}

void TweenInit::InitDefault() {
    AwakeStatic::Done();
    PauseManager::OnPause.Add(&OnPause);
}

void TweenInit::OnPause(bool paused) {
    if (paused) {
        std::ranges::copy(Tween::PauseAll(), std::back_inserter(pausedTweens));
    } else {
        // The list is emptied before the tweens play, so the next pause starts with a fresh one.
        for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
    }
}

}  // namespace game
