/*
 * Drives the game by running each stage's list of work in a fixed order, with the component hooks,
 * routines and destruction in between. Modules put their functions in the lists through Add, and a
 * stage runs them in the order they were added, except at shutdown. An exception derived from
 * std::exception is logged where it leaves a function, so the rest of the frame goes on.
 */
#include "engine/scene/frame_loop.h"

#include "engine/core/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// One list for each stage; Shutdown must stay the last in the enum, since it sets the size.
std::array<std::vector<FrameLoop::Work>, static_cast<size_t>(Stage::Shutdown) + 1> stages;

std::vector<FrameLoop::Work>& WorkOf(Stage stage) { return stages[static_cast<size_t>(stage)]; }

void Guarded(std::string_view culprit, FrameLoop::Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFailure(culprit, error);
    }
}

void Run(Stage stage) {
    // By index: work may install another module.
    for (size_t i = 0; i < WorkOf(stage).size(); ++i) Guarded("the frame loop", WorkOf(stage)[i]);
}

void Run(std::span<const StartupEntry> entries, StartupPhase phase) {
    for (const StartupEntry& entry : entries) {
        if (entry.phase == phase) Guarded(entry.name, entry.run);
    }
}

template <typename... Args>
void Broadcast(void (Component::*notice)(Args...), Args... args) {
    // The objects are gathered before any is told, since a handler may create or destroy some.
    // Each reference is tested again just before its turn.
    std::vector<Ref<SceneObject>> objects;
    World::ForEachObject(Inactive::Skip, [&](SceneObject& object) { objects.emplace_back(object); });
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->Notify(notice, args...);
    }
}

}  // namespace

void FrameLoop::Add(Stage stage, Work work) {
    if (std::ranges::count(WorkOf(stage), work) == 0) WorkOf(stage).push_back(work);
}

void FrameLoop::Launch(std::span<const StartupEntry> entries) {
    Run(entries, StartupPhase::BeforeSplash);
    Run(entries, StartupPhase::BeforeFirstScene);
    if (const auto names = World::SceneNames(); !names.empty()) World::LoadSceneNow(names.front());
    Run(entries, StartupPhase::AfterFirstScene);
}

void FrameLoop::RunFrame(double seconds) {
    Clock::BeginFrame(seconds);
    Run(Stage::Input);
    Run(Stage::Services);
    World::RunOperations();
    // Components of a scene loaded just above start here, before the first physics step of the
    // frame.
    Lifecycle::RunStarts();

    RunPhysicsSteps();
    Run(Stage::AfterPhysics);

    Lifecycle::RunFrames();
    RoutineScheduler::Run(RoutineMoment::AfterFrameHooks);
    Run(Stage::Animation);
    Lifecycle::RunLateFrames();

    Run(Stage::Layout);
    Run(Stage::Presentation);
    Run(Stage::Draw);

    RoutineScheduler::Run(RoutineMoment::EndOfFrame);
    // Destruction waits until drawing and the end-of-frame routines are over. DestroyDue ends
    // lives and runs the last hooks; Sweep then frees the memory.
    Lifecycle::DestroyDue();
    Lifecycle::Sweep();
    Run(Stage::EndOfFrame);
}

void FrameLoop::RunPhysicsSteps() {
    // The clock decides how many steps are due, so a frame may have none or several.
    while (Clock::BeginPhysicsStep()) {
        Run(Stage::BeforePhysicsStep);
        Lifecycle::RunPhysicsSteps();
        Run(Stage::PhysicsStep);
        RoutineScheduler::Run(RoutineMoment::AfterPhysicsStep);
        Clock::EndPhysicsStep();
    }
}

void FrameLoop::Shutdown() {
    Broadcast(&Component::OnApplicationQuit);
    World::DestroyEverything();
    Resources::Clear();
    for (std::vector<Work>& work = WorkOf(Stage::Shutdown); !work.empty();) {
        // Copied and removed before it runs, so the loop still ends if the work throws, and work
        // that it adds gets its turn. Modules added as A, B, C shut down as C, B, A.
        const Work last = work.back();
        work.pop_back();
        Guarded("the shutdown", last);
    }
}

void FrameLoop::SendPause(bool paused) { Broadcast(&Component::OnApplicationPause, paused); }

void FrameLoop::SendFocus(bool focused) { Broadcast(&Component::OnApplicationFocus, focused); }

}  // namespace engine
