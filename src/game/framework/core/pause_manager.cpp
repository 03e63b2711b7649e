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

/// A physics step during a pause means that a listener has set a time scale of its own.
Routine HoldTimeStill() {
    for (co_await NextPhysicsStep(); PauseManager::IsPaused(); co_await NextPhysicsStep()) Clock::SetTimeScale(0);
}

}  // namespace

void PauseManager::StaticAwake() {
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause().Add(&OnApplicationPause);
}

void PauseManager::SetPause(bool pause) {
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
    Clock::SetTimeScale(newState ? 0 : 1);
    Audio::paused = newState;
    if (newState) CoroutineHandler::Start(HoldTimeStill());
    OnPause.Invoke(newState);
}

void TweenInit::InitDefault() {
    AwakeStatic::Done();
    PauseManager::OnPause.Add(&OnPause);
}

void TweenInit::OnPause(bool paused) {
    if (paused) {
        std::ranges::copy(Tween::PauseAll(), std::back_inserter(pausedTweens));
    } else {
        for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
    }
}

}  // namespace game
