/*
 * Turns advert enumerators into screen anchors and names by using their values as indexes. The
 * tables must therefore keep the order of the enumerators; a value beyond a name table throws
 * `std::out_of_range`.
 */
#include "platform/adverts/ad_types.h"

#include <array>

namespace platform {

// `BottomRight` is 5: column 5 % 3 = 2 gives {1, 0}. `Undefined` is 9 and falls to the centre,
// {0.5, 0.5}.
engine::Vec2 AnchorOf(BannerPosition position) {
    constexpr std::array kColumns{0.5f, 0.f, 1.f};  // Each row's positions come as centre, left, right.
    return {kColumns[static_cast<int>(position) % 3], IsAtTop(position) ? 1 : IsAtBottom(position) ? 0 : 0.5f};
}

std::string_view NameOf(AdFormat format) {
    return std::array{"Banner", "Interstitial", "Rewarded", "AppOpen"}.at(static_cast<int>(format));
}

std::string_view NameOf(BannerPosition position) {
    return std::array{"TopCenter",   "TopLeft",      "TopRight",   "BottomCenter", "BottomLeft",
                      "BottomRight", "MiddleCenter", "MiddleLeft", "MiddleRight",  "Undefined"}
        .at(static_cast<int>(position));
}

std::string_view NameOf(AdConsent consent) {
    return std::array{"Undefined", "Accepted", "Denied"}.at(static_cast<int>(consent));
}

std::string_view NameOf(AdAudience audience) {
    return std::array{"Mixed", "Children", "NotChildren"}.at(static_cast<int>(audience));
}

}  // namespace platform
