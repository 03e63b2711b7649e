/*
 * Places a banner within the safe area and changes its advert on a timer. `Advance` counts down
 * only while the banner is active, and takes its readiness, faults and advert numbers from
 * `AdService`.
 */
#include "platform/adverts/banner_view.h"

#include "engine/core/screen.h"
#include "platform/adverts/ad_service.h"
#include "platform/device/device.h"

namespace platform {

using namespace engine;

namespace {

/// Banner sizes are given in points, of which a screen has at least this many.
constexpr Vec2 kScreenPoints{1066.7f, 600};

Vec2 SizeInPoints(BannerSize size, float fullWidth) {
    switch (size) {
        case BannerSize::Leaderboard: return {728, 90};
        case BannerSize::MediumRectangle: return {300, 250};
        case BannerSize::AdaptiveBanner:
        case BannerSize::SmartBanner: return {468, 50};
        case BannerSize::AdaptiveFullWidth: return {fullWidth, 50};
        case BannerSize::ThinBanner: return {fullWidth, 32};
        default: return {320, 50};
    }
}

}  // namespace

bool BannerView::IsReady() const { return AdService::IsReady(AdFormat::Banner); }

Rect BannerView::PixelRect() const {
    const Rect area = Device::SafeArea();
    // The tighter direction sets the scale: at 1920 by 1080 it is about 1.8, so 320 by 50 points
    // become 576 by 90 pixels. Full width is divided by the scale first, to come out as the width
    // of the safe area.
    const Vec2 fit = Vec2(Screen::Size()) / kScreenPoints;
    const float scale = std::min(fit.x, fit.y);
    const Vec2 size = glm::round(SizeInPoints(_size, area.Width() / scale) * scale);
    const Vec2 corner = area.min + (area.Size() - size) * AnchorOf(position);
    return {corner, corner + size};
}

void BannerView::Advance(float seconds) {
    // Clearing the timer gives the banner a new advert as soon as it is ready and active again.
    if (!IsReady()) {
        _advert.reset();
        _untilRefresh = 0;
        return;
    }
    if (!isActive || (_untilRefresh -= seconds) > 0) return;

    // Set before the outcome is known, so a failure also waits a full interval before the next
    // try.
    _untilRefresh = AdService::Options().bannerRefreshInterval;
    if (const auto error = AdService::ShowError()) {
        _advert.reset();
        OnFailed.Raise(*error);
    } else {
        _advert = AdService::NextAdvert();
        OnImpression.Raise(AdService::CountImpression(AdFormat::Banner, *_advert));
    }
}

}  // namespace platform
