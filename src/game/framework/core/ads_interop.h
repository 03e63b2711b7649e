#pragma once

#include <cstdint>

#include "game/framework/core/safe_event.h"

namespace game {

enum class AdTypeFlags : int32_t { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8, Everything = 15 };

constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) { return AdTypeFlags{int32_t(a) & int32_t(b)}; }
constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) { return AdTypeFlags{int32_t(a) | int32_t(b)}; }
constexpr bool Has(AdTypeFlags flags, AdTypeFlags kind) { return (flags & kind) != AdTypeFlags::None; }

/// What the rest of the game needs to know of adverts, without knowing who serves them.
class AdsInterop {
public:
    static inline SafeEvent<AdTypeFlags> OnEnabledAdsChanged;
    static inline SafeEvent<bool> OnMuteSoundsChanged;
    /// Raised by every setting of the flag, changed or not.
    static inline SafeEvent<bool> OnFullscreenAdVisibilityChanged;

    static inline AdTypeFlags supportedAds = AdTypeFlags::Everything;

    /// Settles which of the supported kinds are enabled.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supported);
    static AdTypeFlags enabledAds();
    /// Kept across runs.
    static void SetEnabledAds(AdTypeFlags kinds);
    /// Banners and boards, which only phones show.
    static bool AllowAdditionalAd();

    static bool isFullscreenAdVisible() { return _isFullscreenAdVisible; }
    static void SetFullscreenAdVisible(bool visible);
    static bool muteSounds() { return _muteSounds; }
    static void SetMuteSounds(bool mute);

private:
    static inline bool _isFullscreenAdVisible = false;
    static inline bool _muteSounds = false;
};

}  // namespace game
