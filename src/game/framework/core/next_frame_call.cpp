/*
 * Callers on different threads gather actions in one locked queue, and the agent's frame hook
 * swaps it out and runs it. `pending` lets idle frames pass without taking the lock.
 */
#include "game/framework/core/next_frame_call.h"

#include <atomic>
#include <mutex>

#include "engine/core/parallel.h"
#include "game/framework/core/exceptions.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// Recursive, because AddOneTimeCall holds it while Contains and Add lock it again; its check and
// its push are thus one step to other threads.
std::recursive_mutex queueLock;
std::vector<NextFrameCall::Action> queue;
std::vector<NextFrameCall::Action> buffer;
std::atomic<bool> pending = false;

}  // namespace

void NextFrameCall::Add(Action action) {
    if (!action) return engine::Log::Error("NextFrameCall Please remove call to empty Action");
    {
        const std::scoped_lock lock{queueLock};
        queue.push_back(std::move(action));
        pending = true;
    }
    // Off the main thread no agent is made, so the action waits in the queue until there is one.
    if (engine::IsMainThread()) CheckAgent();
}

void NextFrameCall::AddOneTimeCall(Action action) {
    const std::scoped_lock lock{queueLock};
    if (!Contains(action)) Add(std::move(action));
}

bool NextFrameCall::Contains(const Action& action) {
    const std::scoped_lock lock{queueLock};
    return std::ranges::find(queue, action) != queue.end();
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&platform::Preferences::Save); }

void NextFrameCall::OnFrame() {
    if (!pending) return;
    {
        const std::scoped_lock lock{queueLock};
        buffer.swap(queue);
        pending = false;
    }
    // Runs outside the lock and from `buffer`, so an action may add others: they land in `queue`
    // and wait for the next frame.
    for (const Action& action : buffer) Utils::Try("NextFrameCall", action);
    buffer.clear();
}

}  // namespace game
