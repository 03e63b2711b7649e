#pragma once

#include <cstdint>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// The moments of a frame at which routines go on.
enum class RoutineMoment { AfterPhysicsStep, AfterFrameHooks, EndOfFrame };

/// A routine between its start and its end.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    void Suspend(Routine::Frame innermost, Wait wait);
    /// Runs to the next wait if the present one is over.
    void ResumeIfDue(RoutineMoment moment);
    void Resume();
    void Stop() { EndLife(); }
    bool IsOwnedBy(const Component& component) const { return _owner == &component; }
    bool Runs(const Routine& routine) const { return routine && routine._frame == _routine._frame; }

private:
    bool IsDue(RoutineMoment moment) const;
    void Fail(const std::exception& error);

    Ref<Component> _owner;
    Routine _routine;
    Routine::Frame _innermost;
    Wait _wait;
    double _deadline = 0;
    int64_t _suspendedInFrame = 0;
};

/// Keeps the running routines, and resumes them in the order they were started.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    static void Stop(const Component& owner, const Routine& routine);
    static void Run(RoutineMoment moment);
    /// Frees the routines that have ended. Only while none is being run.
    static void Sweep();
};

}  // namespace engine
