#pragma once

#include <functional>
#include <future>

namespace engine {

/// A spare thread that makes sounds and pictures before they are first needed, so that no frame has to wait for them.
/// It changes only when the work is done, never its result.
class HeadStart {
public:
    using Job = std::function<void()>;

    /// Queues `make`, which must touch nothing that it does not own. The returned function gives the result, and makes
    /// it on the spot if the thread has not come to it. Work whose function is dropped is never begun.
    template <typename Make>
    static auto Give(Make make) {
        const auto result = std::async(std::launch::deferred, std::move(make)).share();
        const auto job = std::make_shared<const Job>([result] { result.wait(); });
        Queue(job);
        return [result, job] { return result.get(); };
    }

    /// Starts the thread, which runs until the game shuts down. A run that is neither shown nor heard needs none.
    static void Begin();

private:
    static void Queue(std::weak_ptr<const Job> job);
};

}  // namespace engine
