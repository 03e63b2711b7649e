#pragma once

#include "game/framework/core/service_container.h"

namespace game {

/// Hosts routines for code that is no component: for the whole run, or bound to the present scene.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    using Callback = engine::Handler<>;

    /// The host that goes with its scene.
    class ForThisScene : public engine::Component {};

    static engine::RoutineHandle Start(engine::Routine routine, bool bindOnScene = false);
    static engine::RoutineHandle StartOnScene(engine::Routine routine) { return Start(std::move(routine), true); }
    static engine::RoutineHandle Start(engine::Wait instruction, Callback callback, bool bindOnScene = false,
                                       bool repeating = false);
    /// Waits and calls, once or for ever. A callback that throws is logged.
    static engine::Routine InstructionCallback(engine::Wait instruction, Callback callback, bool repeating = false);
    static engine::Routine Wait(engine::Wait instruction, Callback callback, bool repeating) {
        return InstructionCallback(std::move(instruction), std::move(callback), repeating);
    }
    /// `delay` seconds of real time, which go on passing while the game is paused. Each repeat of a wait counts anew.
    static engine::Wait WaitRealtime(float delay) { return engine::RealSeconds(delay); }
    /// The same for `delay` seconds, of real time or of game time.
    static engine::Routine Wait(float delay, Callback callback, bool repeating, bool realtime);

    static void Stop(engine::RoutineHandle handle) { handle.Stop(); }
    /// Stops the routine on the run's host and on the scene's, wherever it runs: a copy kept of what `Start` was
    /// given will do. An empty one stops nothing.
    static void Stop(const engine::Routine& routine);
    static void StopAllOnScene();

private:
    static inline engine::Ref<ForThisScene> _sceneRunner;
};

/// Calls after a delay. Unless it is `undestroyable`, a call ends with the scene.
class DelayedCallHandler {
public:
    using Callback = CoroutineHandler::Callback;

    /// A delay shorter than this frame becomes a next-frame call, which has no handle.
    static engine::RoutineHandle Invoke(Callback callback, float time, bool realtime = false,
                                        bool undestroyable = false);
    /// In real time.
    static engine::RoutineHandle DelayedCall(Callback callback, float t, bool undestroyable = false);
    static engine::RoutineHandle DelayedCallScaled(Callback callback, float t, bool undestroyable = false);
    static engine::RoutineHandle InvokeRepeating(Callback callback, float repeat_rate, bool realtime = false,
                                                 bool undestroyable = false);
    static void StopDelayedCall(engine::RoutineHandle handle) { handle.Stop(); }
};

namespace CoroutineExtensions {

inline void Kill(engine::RoutineHandle handle) { handle.Stop(); }
/// Calls `complete` when the routine has ended.
engine::RoutineHandle OnComplete(engine::RoutineHandle handle, engine::Handler<> complete, bool bindOnScene = false);

}  // namespace CoroutineExtensions
}  // namespace game
