#pragma once

#include <cmath>

#include "engine/audio/audio.h"
#include "tests/support/frames.h"

namespace test {

/// A stretch of the recording.
struct Heard {
    float left = 0;  ///< Root mean square.
    float right = 0;
    float hertz = 0;  ///< By counting the rising zero crossings of the left ear.

    float Loudness() const { return left + right; }
};

/// Runs for so long, and measures what was mixed meanwhile.
inline Heard Hear(double seconds) {
    const size_t first = engine::Audio::Recording().size();
    RunSeconds(seconds);
    const std::span<const float> stereo = engine::Audio::Recording().subspan(first);
    Heard heard;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        heard.left += stereo[i] * stereo[i];
        heard.right += stereo[i + 1] * stereo[i + 1];
        heard.hertz += stereo[i - 2] < 0 && stereo[i] >= 0;
    }
    const float frames = static_cast<float>(stereo.size()) / 2;
    return {std::sqrt(heard.left / frames), std::sqrt(heard.right / frames), heard.hertz / static_cast<float>(seconds)};
}

}  // namespace test
