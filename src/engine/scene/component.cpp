/*
 * Holds what a component can do for itself: switch itself, run routines and describe itself for
 * the log. Hooks are left to Lifecycle and routines to RoutineScheduler.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Both arguments are taken by value, since the coroutine outlives the call that made it.
Routine WaitThenCall(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void ReportFailure(std::string_view culprit, const std::exception& error) {
    Log::Write(LogLevel::Exception, fmt::format("{} in {}: {}", ShortTypeName(typeid(error)), culprit, error.what()));
}

void Component::SetEnabled(bool enabled) {
    _switchedOn = enabled;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Id().IsAlive() || !_object->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while its object is inactive", Describe());
        return {};
    }
    // Set before the start, because the routine runs at once up to its first wait. If it
    // deactivates its object there, StopAllRoutines must already see the flag.
    _hasRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
    return StartRoutine(WaitThenCall(std::move(wait), std::move(action)));
}

void Component::StopAllRoutines() {
    // The flag spares components without routines a search in the scheduler.
    if (std::exchange(_hasRoutines, false)) RoutineScheduler::StopAll(*this);
}

void Component::StopRoutine(const Routine& routine) {
    if (_hasRoutines) RoutineScheduler::Stop(*this, routine);
}

std::string Component::Describe() const {
    return fmt::format("{} of \"{}\"", ShortTypeName(typeid(*this)), _object->Path());
}

}  // namespace engine
