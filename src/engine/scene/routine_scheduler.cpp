/*
 * Runs coroutines across frames. Start wraps a routine in a RunningRoutine and runs it at once up
 * to its first wait; co_await then hands the Wait to Suspend, which notes the frame to go on with
 * and when. Run takes a moment and resumes what is due at it. Stopping only ends an entry's life,
 * so the list keeps its places until Sweep removes the dead ones.
 */
#include "engine/scene/routine_scheduler.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<RunningRoutine>> routines;

}  // namespace

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(routine) {}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

void Routine::WaitAwaiter::await_suspend(Frame frame) { frame.promise().running->Suspend(frame, std::move(wait)); }

void Routine::Claim(RunningRoutine& running) const {
    if (_frame.promise().running) throw std::logic_error{"a routine runs only once"};
    _frame.promise().running = &running;
}

// The inner routine joins the outer one's RunningRoutine, so its waits are recorded there, and
// returning its frame passes control straight into it.
Routine::Frame Routine::InnerAwaiter::await_suspend(Frame outer) const {
    inner.Claim(*outer.promise().running);
    inner._frame.promise().outer = outer;
    return inner._frame;
}

void Routine::InnerAwaiter::await_resume() const {
    if (inner && inner._frame.promise().failure) std::rethrow_exception(inner._frame.promise().failure);
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)), _innermost(_routine._frame) {
    _routine.Claim(*this);
}

void RunningRoutine::Suspend(Routine::Frame innermost, Wait wait) {
    _innermost = innermost;
    _wait = std::move(wait);
    _suspendedInFrame = Clock::FrameCount();
    const double now = _wait.kind == Wait::Kind::Seconds ? Clock::PreciseTime() : Clock::PreciseUnscaledTime();
    constexpr double kRounding = 1e-6;
    // Seconds(2) asked at 10.0 is due from 11.999999, so a clock that rounds to just under 12 does
    // not cost another frame.
    _deadline = now + _wait.seconds - kRounding;
}

bool RunningRoutine::IsDue(RoutineMoment moment) const {
    // A wait begun in frame 7 is due in frame 8 at the earliest, even with Seconds(0);
    // end-of-frame and physics waits have no such limit.
    const bool newFrame = moment == RoutineMoment::AfterFrameHooks && Clock::FrameCount() > _suspendedInFrame;
    switch (_wait.kind) {
        case Wait::Kind::NextFrame: return newFrame;
        case Wait::Kind::Seconds: return newFrame && Clock::PreciseTime() >= _deadline;
        case Wait::Kind::RealSeconds: return newFrame && Clock::PreciseUnscaledTime() >= _deadline;
        case Wait::Kind::Until: return newFrame && _wait.condition();
        case Wait::Kind::EndOfFrame: return moment == RoutineMoment::EndOfFrame;
        case Wait::Kind::PhysicsStep: return moment == RoutineMoment::AfterPhysicsStep;
    }
    return false;
}

void RunningRoutine::ResumeIfDue(RoutineMoment moment) {
    try {
        if (Id().IsAlive() && IsDue(moment)) Resume();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void RunningRoutine::Resume() {
    _innermost.resume();
    // The outermost frame decides: an inner one that ends goes on into its outer.
    if (!_routine._frame.done()) return;
    Stop();
    try {
        if (const std::exception_ptr failure = _routine._frame.promise().failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void RunningRoutine::Fail(const std::exception& error) {
    Stop();
    ReportFailure(_owner ? _owner->Describe() : "a destroyed component", error);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // Taken before the run, since the routine may end in it; the handle then reads as not running.
    const RoutineHandle handle{running};
    running.Resume();
    return handle;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->IsOwnedBy(owner)) routine->Stop();
    }
}

void RoutineScheduler::Stop(const Component& owner, const Routine& routine) {
    for (const auto& running : routines) {
        if (running->IsOwnedBy(owner) && running->Runs(routine)) running->Stop();
    }
}

// Walks by index, since a resumed routine may start others and make the list reallocate.
void RoutineScheduler::Run(RoutineMoment moment) {
    // Those started on the way have just had their turn.
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(moment);
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return !routine->Id().IsAlive(); });
}

}  // namespace engine
