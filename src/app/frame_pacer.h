#pragma once

#include <chrono>

namespace app {

/// Keeps frames to the wall clock and under the frame loop's cap.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds that it should cover.
    double WaitForNextFrame();

private:
    using WallClock = std::chrono::steady_clock;

    WallClock::time_point _lastFrame = WallClock::now();
};

}  // namespace app
