#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// How loud a number of sounds can be together: never more than their peaks added, and, as they are not in step,
/// not much more than their powers added.
struct Swing {
    /// How far above their summed powers the peaks of sounds that are not in step still reach. Measured: at 1, a
    /// pile-up of eight cars touched full scale; at 1.2 it stayed at least 0.4 dB below.
    static constexpr float kCrest = 1.2f;

    float peaks = 0;
    float power = 0;

    void Add(float peak) {
        peaks += peak;
        power += peak * peak;
    }
    Swing operator+(const Swing& other) const { return {peaks + other.peaks, power + other.power}; }
};

}  // namespace engine
