#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "game/framework/core/ads_interop.h"
#include "platform/adverts/ad_types.h"

namespace platform {
struct AdStartReport;
class BannerView;
}  // namespace platform

namespace game {

class BaseBannerLifecycle;

/// The one front through which the game shows adverts. A request that cannot start is still answered, by its closing
/// in the next frame, so nobody is left waiting.
class AdsManager {
public:
    using Callback = engine::Handler<>;

    /// The template that draws the house adverts.
    static constexpr const char* kScreenTemplate = "HouseAdverts";

    /// With `IsAdsEnabled()`, whenever the enabled kinds change.
    static inline SafeEvent<bool> OnAdsEnabled;
    static inline SafeEvent<> OnBannerShown;
    static inline SafeEvent<> OnBannerHidden;
    static inline SafeEvent<> OnInterstitialShown;
    static inline SafeEvent<> OnInterstitialClosed;
    static inline SafeEvent<> OnRewardedShown;
    /// Watched to the end, or counted as watched.
    static inline SafeEvent<> OnRewardedComplete;
    static inline SafeEvent<> OnRewardedClosed;
    /// Calls the listener once the advert service has started, also when that was earlier.
    static void onMediationInitialized(engine::Handler<const platform::AdStartReport&> listener);

    /// Start-up entry: `CreateManager` follows five seconds of game time later.
    static void AwakeManager();
    static void CreateManager();
    /// Before this, and for good when the service is not to be had, no advert can be shown.
    static bool HasManager() { return bannerView != nullptr; }

    /// Whether banners and boards are shown.
    static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
    static bool IsAdsEnabled(AdTypeFlags types) { return (types & AdsInterop::enabledAds()) == types; }
    static bool IsAdReady(platform::AdFormat type);
    static std::string GetInfoLastActiveAd(platform::AdFormat type);

    /// `ShowRewardedAd({this, &Button::Pay}, {this, &Button::Reset})`. Exactly one of the two is called, and never
    /// from inside this call. While rewarded adverts are switched off, every request succeeds without one.
    static void ShowRewardedAd(Callback success, Callback fail = {}) {
        TryShowRewardedVideoAd(std::move(success), std::move(fail));
    }
    /// In a failure callback: whether the advert was on screen and closed before its end. Otherwise none could be
    /// shown.
    static bool RewardedClosedEarly();
    static bool TryShowRewardedVideoAd(Callback successful, Callback fail);
    static bool ShowRewardedVideoAd();
    static bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }
    static void ShowInterstitial();
    static void ResetLastInterstitialTime();
    /// The gate before every fullscreen advert. True when one is on screen now, or counts as watched.
    static bool ShowInternal(platform::AdFormat type);

    static bool GetBannerVisible();
    static platform::BannerPosition GetAdPos();
    static engine::Vec2 GetBannerSizeInPX();
    // These three hold until the next change of scene.
    static void HideSmallBanner();
    static void ShowSmallBanner();
    static void SetBannerPosition(platform::BannerPosition position);
    static void RefreshSmallBannerForCurrentScene();

    // For the banner's lifecycle.
    static inline std::shared_ptr<platform::BannerView> bannerView;
    static void SetBannerActiveInternal(bool active);
};

}  // namespace game
