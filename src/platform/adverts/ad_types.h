#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

/// A set of formats has bit n for the format with value n.
constexpr int BitOf(AdFormat format) { return 1 << static_cast<int>(format); }

enum class BannerPosition {
    TopCenter,
    TopLeft,
    TopRight,
    BottomCenter,
    BottomLeft,
    BottomRight,
    MiddleCenter,
    MiddleLeft,
    MiddleRight,
    Undefined,
};

constexpr bool IsAtTop(BannerPosition position) { return position <= BannerPosition::TopRight; }
constexpr bool IsAtBottom(BannerPosition position) {
    return !IsAtTop(position) && position <= BannerPosition::BottomRight;
}

/// The point of the screen, 0..1 from its bottom left, that a banner in this position is fixed to.
engine::Vec2 AnchorOf(BannerPosition position);

enum class BannerSize {
    None,
    Banner,
    AdaptiveBanner,
    SmartBanner,
    Leaderboard,
    MediumRectangle,
    AdaptiveFullWidth,
    ThinBanner
};
enum class AdConsent { Undefined, Accepted, Denied };
enum class AdAudience { Mixed, Children, NotChildren };

struct AdImpression {
    AdFormat format = AdFormat::Banner;
    std::string network;
    std::string creative;  ///< May be empty.
};

std::string_view NameOf(AdFormat format);
std::string_view NameOf(BannerPosition position);
std::string_view NameOf(AdConsent consent);
std::string_view NameOf(AdAudience audience);

}  // namespace platform
