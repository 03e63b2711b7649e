/*
 * Keeps game time, real time and physics time apart: a frame advances the first two, then physics
 * steps catch up with game time one by one.
 */
#include "engine/core/clock.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

void Clock::SetTimeScale(float scale) {
    if (scale >= 0 && scale <= 100) {
        _timeScale = scale;
    } else {
        Log::Error("The time scale must lie in 0..100, not {}", scale);
    }
}

float Clock::StepFraction() { return Clamp01(static_cast<float>((_time - _fixedTime) / kFixedDelta)); }

void Clock::BeginFrame(double seconds) {
    // The cap comes before the scale: 0.5 s at scale 2 gives 0.2 s of game time.
    const double scaled = std::min<double>(seconds, kLongestDelta) * _timeScale;
    _unscaledDelta = static_cast<float>(seconds);
    _delta = static_cast<float>(scaled);
    _unscaledTime += seconds;
    _time += scaled;
    ++_frameCount;
}

bool Clock::BeginPhysicsStep() {
    // Absorbs rounding in the sums, which could otherwise delay a due step by a frame.
    constexpr double kRounding = 1e-7;
    if (_timeScale == 0 || _fixedTime + kFixedDelta > _time + kRounding) return false;
    _fixedTime += kFixedDelta;
    _inPhysicsStep = true;
    return true;
}

}  // namespace engine
