/*
 * Runs queued jobs one by one on a worker thread. The queue holds weak references, so a job whose
 * owner has dropped it is skipped.
 */
#include "engine/scene/head_start.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

std::mutex jobsLock;
std::condition_variable_any jobQueued;
std::deque<std::weak_ptr<const HeadStart::Job>> jobs;
std::jthread worker;

void Work(const std::stop_token& stop) {
    std::unique_lock lock{jobsLock};
    // The wait also ends on a stop request, and jobs still queued are then left undone.
    while (jobQueued.wait(lock, stop, [] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = jobs.front().lock();
        jobs.pop_front();
        // Released while the job runs, so that Queue does not block a frame.
        lock.unlock();
        if (job) (*job)();
        lock.lock();
    }
}

}  // namespace

void HeadStart::Begin() {
    if (worker.joinable()) return;
    worker = std::jthread{Work};
    // Assigning an empty thread asks the worker to stop and waits for the job in hand.
    FrameLoop::Add(Stage::Shutdown, [] { worker = {}; });
}

void HeadStart::Queue(std::weak_ptr<const Job> job) {
    const std::scoped_lock lock{jobsLock};
    std::erase_if(jobs, [](const auto& queued) { return queued.expired(); });
    jobs.push_back(std::move(job));
    jobQueued.notify_one();
}

}  // namespace engine
