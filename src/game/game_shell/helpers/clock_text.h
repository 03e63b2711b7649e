#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace game {

/// Whole minutes and seconds, as "01 : 09". Less than nothing reads as nothing.
inline std::string ClockText(float seconds) {
    const int whole = static_cast<int>(std::max(seconds, 0.f));
    return fmt::format("{:02} : {:02}", whole / 60, whole % 60);
}

}  // namespace game
