#pragma once

#include "game/framework/core/safe_event.h"

namespace game {

/// The one authority on whether the game is paused. A pause stops game time and sound.
class PauseManager {
public:
    static inline SafeEvent<bool> OnPause;

    /// Start-up entry: from now on the game pauses while it is in the background.
    static void StaticAwake();

    /// While code holds a pause, going to the background and coming back does not end it.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!pauseState); }
    static bool IsPaused() { return pauseState; }

    /// A fullscreen advert over a game that runs on this device alone stops its time and sound, as a phone does while
    /// the advert's own screen covers the game. It raises no `OnPause`, so no pause panel opens: when the advert
    /// closes, play goes on as it stood, at the time scale it had.
    static void HoldForAdvert(bool hold);
    static bool IsHeldForAdvert() { return advertHold; }

private:
    static void OnApplicationPause(bool appPause);
    static void ApplyPauseState(bool newState);

    static inline bool pauseState = false;
    static inline bool allowAppPause = true;
    static inline bool advertHold = false;
    static inline float timeScaleBeforeAdvert = 1;
};

/// Makes tweens, also those on real time, stand still during a pause.
class TweenInit {
public:
    static void InitDefault();
    static void OnPause(bool paused);
};

}  // namespace game
