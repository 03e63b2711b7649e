/*
 * Builds colours from hexadecimal text and from hue, saturation and value.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so "12G" is caught by `end`.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Dividing by 15 makes F exactly 1, the same as FF.
        case 3: return Color{(value >> 8) / 15.f, (value >> 4 & 15) / 15.f, (value & 15) / 15.f};
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, (value & 255) / 255.f);
        default: return std::nullopt;
    }
}

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float offset) {
        // At hue 0, red gets |0 - 3| - 1 = 2, clamped to 1, while green and blue get 0.
        const float pure = Clamp01(std::abs(Repeat(hue + offset, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(2.f / 3), channel(1.f / 3), alpha};
}

}  // namespace engine
