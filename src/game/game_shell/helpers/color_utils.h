#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace game {

/// Colours as they are saved and sent: a byte for each of red, green, blue and alpha, from the top of an int down.
class ColorUtils {
public:
    static int32_t EncodeSDR_RGBA(engine::Color color) {
        const auto byte = [](float channel) { return static_cast<uint32_t>(engine::Clamp01(channel) * 255); };
        return static_cast<int32_t>(byte(color.r) << c_8BitsR | byte(color.g) << c_8BitsG | byte(color.b) << c_8BitsB |
                                    byte(color.a) << c_8BitsA);
    }
    static engine::Color DecodeSDR_RGBA(int32_t colorData) {
        const auto channel = [=](int shift) { return static_cast<float>(colorData >> shift & 255) * c_multiplier; };
        return {channel(c_8BitsR), channel(c_8BitsG), channel(c_8BitsB), channel(c_8BitsA)};
    }

    /// Within one step of the encoding.
    static bool Approximately(float a, float b) { return std::abs(a - b) <= c_multiplier; }
    static bool Approximately(engine::Color a, engine::Color b) {
        return Approximately(a.r, b.r) && Approximately(a.g, b.g) && Approximately(a.b, b.b) && Approximately(a.a, b.a);
    }

private:
    static constexpr float c_multiplier = 0.00392156f;
    static constexpr int c_8BitsR = 24;
    static constexpr int c_8BitsG = 16;
    static constexpr int c_8BitsB = 8;
    static constexpr int c_8BitsA = 0;
};

}  // namespace game
