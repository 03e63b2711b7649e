#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/core/event.h"
#include "platform/adverts/ad_types.h"

namespace platform {

/// The place of a banner on the screen. `AdService::CreateBanner` makes one; it starts switched off.
class BannerView {
public:
    explicit BannerView(BannerSize size) : _size(size) {}

    /// Each time a new advert appears in it.
    engine::Event<const AdImpression&> OnImpression;
    engine::Event<const std::string&> OnFailed;

    BannerPosition position = BannerPosition::BottomCenter;
    bool isActive = false;

    bool IsReady() const;
    /// Within the safe area, whether or not it is shown.
    engine::Rect PixelRect() const;
    /// The number of the house advert on screen, if any.
    std::optional<int> ShownAdvert() const { return isActive ? _advert : std::nullopt; }

    /// For `AdService`, once a frame.
    void Advance(float seconds);

private:
    BannerSize _size;
    std::optional<int> _advert;
    float _untilRefresh = 0;
};

}  // namespace platform
