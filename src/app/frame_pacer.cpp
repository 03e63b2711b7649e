#include "app/frame_pacer.h"

#include <thread>
#include <utility>

#include "engine/scene/frame_loop.h"

namespace app {

double FramePacer::WaitForNextFrame() {
    using Seconds = std::chrono::duration<double>;
    const auto period =
        std::chrono::duration_cast<WallClock::duration>(Seconds{1.0 / engine::FrameLoop::FrameRateCap()});
    // Counting from when the frame was due, not from when the sleep ended, keeps the rate from drifting down.
    const WallClock::time_point due = std::max(_lastFrame + period, WallClock::now());
    std::this_thread::sleep_until(due);
    return Seconds{due - std::exchange(_lastFrame, due)}.count();
}

}  // namespace app
