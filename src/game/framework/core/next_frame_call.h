#pragma once

#include "game/framework/core/service_container.h"

namespace game {

/// Runs actions in the next frame hook of its agent. It is the one way from another thread to the main one, which
/// must have used it first.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    using Action = engine::Handler<>;

    static void Add(Action action);
    /// Unless an equal action is waiting already.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);
    static void SavePrefs();

private:
    void OnFrame() override;
};

class MainThreadDispatcher : public NextFrameCall {
public:
    static void Enqueue(Action action) { Add(std::move(action)); }
};

}  // namespace game
