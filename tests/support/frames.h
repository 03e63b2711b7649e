#pragma once

#include <cmath>
#include <functional>

#include "engine/scene/frame_loop.h"

namespace test {

inline constexpr double kFrame = 1.0 / 60;

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(kFrame);
}

inline void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

/// Runs frames until `done` holds; false when it does not within so many seconds of the game's clock.
inline bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
    for (double time = 0; time < seconds && !done(); time += kFrame) RunFrames();
    return done();
}

}  // namespace test
