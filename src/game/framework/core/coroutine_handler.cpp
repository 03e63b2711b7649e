/*
 * Runs callbacks after waits by wrapping them in routines and giving these to one of two hosts,
 * the agent or an object in the present scene. The delayed calls and OnComplete() all end in
 * CoroutineHandler::Start(), which picks the host; only a very short delay goes to NextFrameCall
 * instead. InstructionCallback() is the loop that waits and calls.
 */
#include "game/framework/core/coroutine_handler.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/next_frame_call.h"

namespace game {

using namespace engine;

namespace {

// Throws in the caller's own call, where the mistake is easy to trace, rather than later inside a
// routine.
void RequireCallback(const Handler<>& callback) {
    if (!callback) throw std::invalid_argument{"callback"};
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    if (!bindOnScene) return CheckAgent().StartRoutine(std::move(routine));
    // The reference is static but its object goes with the scene, so the host is made again when
    // the reference is found empty.
    if (!_sceneRunner) _sceneRunner = World::Create("CoroutineOnScene").Add<ForThisScene>();
    return _sceneRunner->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(engine::Wait instruction, Callback callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

Routine CoroutineHandler::Wait(float delay, Callback callback, bool repeating, bool realtime) {
    return InstructionCallback(realtime ? WaitRealtime(delay) : Seconds(delay), std::move(callback), repeating);
}

Routine CoroutineHandler::InstructionCallback(engine::Wait instruction, Callback callback, bool repeating) {
    for (;;) {
        co_await instruction;
        // The callback runs inside Try so that an exception does not end a repeating loop.
        Utils::Try("CoroutineHandler", callback);
        if (!repeating) break;
        // A condition that still holds would not wait at all.
        if (instruction.kind == engine::Wait::Kind::Until) co_await NextFrame();
    }
}

void CoroutineHandler::Stop(const Routine& routine) {
    if (!routine) return;
    // Instance() is used and tested here, whereas Start() uses CheckAgent(): stopping has no need
    // to make an agent.
    if (const Ref<CoroutineHandler> agent = Instance()) agent->StopRoutine(routine);
    if (_sceneRunner) _sceneRunner->StopRoutine(routine);
}

void CoroutineHandler::StopAllOnScene() {
    if (_sceneRunner) _sceneRunner->StopAllRoutines();
}

RoutineHandle DelayedCallHandler::Invoke(Callback callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // In a frame of 0.016 s, a delay of 0.5 s becomes a routine and one of 0.01 s a next-frame
    // call. The negation turns "outlives the scene" into the "bound to the scene" that Start()
    // expects.
    if (time >= Clock::Delta())
        return CoroutineHandler::Start(CoroutineHandler::Wait(time, std::move(callback), false, realtime),
                                       !undestroyable);
    NextFrameCall::Add(std::move(callback));
    return {};
}

RoutineHandle DelayedCallHandler::DelayedCall(Callback callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(RealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Callback callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Callback callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    // Negative rates are refused too, as either would leave no interval between the calls of an
    // endless loop.
    if (repeat_rate <= 0) throw std::invalid_argument{"repeat_rate cannot be zero"};
    return CoroutineHandler::Start(CoroutineHandler::Wait(repeat_rate, std::move(callback), true, realtime),
                                   !undestroyable);
}

RoutineHandle CoroutineExtensions::OnComplete(RoutineHandle handle, Handler<> complete, bool bindOnScene) {
    // Waits on the state of the handle, so a routine that was stopped counts as ended too. The
    // handle is captured by value because the condition outlives this call.
    return CoroutineHandler::Start(Until([handle] { return !handle.IsRunning(); }), std::move(complete), bindOnScene);
}

}  // namespace game
