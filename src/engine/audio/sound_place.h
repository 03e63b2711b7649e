#pragma once

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {

/// Where a sound stands in the world.
struct SoundPlace {
    Vec3 position{};
    Vec3 velocity{};
    float fullVolumeRange = 8;  ///< Metres. Beyond it the sound halves with each doubling of the distance.

    /// Moves there over this frame. What is too fast for any car is a jump, and bends no pitch.
    void Follow(Vec3 target) {
        constexpr float kFastest = 120;
        const Vec3 step = target - position;
        velocity = Length(step) < kFastest * Clock::Delta() ? step / Clock::Delta() : Vec3{};
        position = target;
    }
};

}  // namespace engine
