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

void Clock::SetFixedDelta(float seconds) {
    constexpr float kShortestStep = 0.0001f;
    _fixedDelta = std::isfinite(seconds) ? Clamp(seconds, kShortestStep, kLongestDelta) : kFixedDelta;
}

float Clock::StepFraction() { return Clamp01(static_cast<float>((_time - _fixedTime) / _fixedDelta)); }

void Clock::BeginFrame(double seconds) {
    const double scaled = std::min<double>(seconds, kLongestDelta) * _timeScale;
    _unscaledDelta = static_cast<float>(seconds);
    _delta = static_cast<float>(scaled);
    _unscaledTime += seconds;
    _time += scaled;
    ++_frameCount;
}

bool Clock::BeginPhysicsStep() {
    constexpr double kRounding = 1e-7;
    if (_timeScale == 0 || _fixedTime + _fixedDelta > _time + kRounding) return false;
    _fixedTime += _fixedDelta;
    _inPhysicsStep = true;
    return true;
}

}  // namespace engine
