#pragma once

#include <limits>

#include "engine/core/clock.h"

namespace game {

/// Lets something happen at most once in a while.
class Cooldown {
public:
    /// True, and the wait begins anew, when `seconds` have passed since it last was.
    bool Take(float seconds, float now = engine::Clock::Time()) {
        if (now - _lastTime < seconds) return false;
        _lastTime = now;
        return true;
    }

private:
    float _lastTime = std::numeric_limits<float>::lowest();
};

}  // namespace game
