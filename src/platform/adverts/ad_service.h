#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/adverts/banner_view.h"

namespace platform {

/// From the settings under `adverts`; may be changed while the game runs.
struct AdOptions {
    bool debugMode = false;
    float interstitialInterval = 0;   ///< Least seconds between two interstitials.
    float bannerRefreshInterval = 0;  ///< Seconds on screen before the next advert.
    int allowedFormats = 0;           ///< Bits, see `BitOf`.
    BannerSize bannerSize = BannerSize::None;
    AdAudience audience = AdAudience::Mixed;
    AdConsent consent = AdConsent::Undefined;
    bool muted = false;
    bool allowInterstitialsForCheapVideo = false;
    std::vector<std::string> managerIds;
};

struct AdStartReport {
    bool isConsentRequired = false;
};

struct AdsNotSupported : std::runtime_error {
    using runtime_error::runtime_error;
};

/// An advert that covers the screen.
struct FullscreenAd {
    AdFormat format = AdFormat::Interstitial;
    int advert = 0;        ///< The number of the house advert.
    float duration = 0;    ///< Seconds until it ends by itself.
    float closeAfter = 0;  ///< Seconds until the player may close it.
    float elapsed = 0;

    bool CanClose() const { return elapsed >= closeAfter; }
};

/// Advert mediation, served by the game's own house adverts. This class says which is shown and for how long; the
/// screen that draws them reads `Fullscreen` and `VisibleBanner`. Events come on the main thread, and never from
/// inside the call that causes them.
///
/// The setting `adverts.fault`, at `not_ready` or `fail`, shows how the game copes with a service that lets it down.
class AdService {
public:
    static constexpr std::string_view kName = "House";
    static constexpr std::string_view kVersion = "1.0";

    static inline engine::Event<AdFormat> OnLoaded;
    static inline engine::Event<AdFormat, const std::string&> OnLoadFailed;
    /// For every format.
    static inline engine::Event<const AdImpression&> OnImpression;
    static inline engine::Event<AdFormat, const std::string&> OnShowFailed;
    static inline engine::Event<AdFormat> OnClicked;
    /// A rewarded advert was watched to its end; `OnClosed` follows.
    static inline engine::Event<> OnCompleted;
    static inline engine::Event<AdFormat> OnClosed;

    static AdOptions& Options();

    /// Throws AdsNotSupported when the setting `adverts.available` is off. `extras` are for partner networks.
    static void Start(int enabledFormats, std::map<std::string, std::string> extras = {});
    static bool IsStarted();
    /// Calls back once, in the first frame in which the service has started.
    static void WhenStarted(std::function<void(const AdStartReport&)> listener);
    static const std::map<std::string, std::string>& Extras();

    static void SetEnabled(AdFormat format, bool enabled);
    /// Whether a player who comes back after a long time away is met by an advert.
    static void SetAppReturnEnabled(bool enabled);
    static bool IsAppReturnEnabled();
    static void RestartInterstitialInterval();

    static bool IsReady(AdFormat format);
    /// A fullscreen format. Ends in `OnClosed` or in `OnShowFailed`.
    static void Show(AdFormat format);
    static std::shared_ptr<BannerView> CreateBanner(BannerSize size);

    /// Writes the state of every format to the log.
    static void LogDiagnosis();

    // For the screen.
    static const std::optional<FullscreenAd>& Fullscreen();
    /// Null when none is on screen.
    static std::shared_ptr<BannerView> VisibleBanner();
    /// The player closes the fullscreen advert, if that is allowed yet. A rewarded one is abandoned.
    static void Dismiss();
    static void Click(AdFormat format) { OnClicked.Raise(format); }

    // For banners and boards.
    static int NextAdvert();
    static std::optional<std::string> ShowError();
    static AdImpression CountImpression(AdFormat format, int advert);
};

}  // namespace platform
