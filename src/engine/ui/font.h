#pragma once

#include <string>

namespace engine::ui {

/// Names one of the system's fonts. Characters that it lacks come from others; a font that is not installed is logged
/// once, and the nearest is used.
struct Font {
    static constexpr int kRegular = 400, kMedium = 500, kBold = 700, kHeavy = 900;

    std::string family = "Roboto";
    int weight = kRegular;
    bool italic = false;

    friend auto operator<=>(const Font&, const Font&) = default;
};

}  // namespace engine::ui
