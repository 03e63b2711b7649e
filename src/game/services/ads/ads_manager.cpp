/*
 * Stands between the game and the advert service: it starts the service after a delay, shows
 * adverts on request and turns the service's callbacks into the manager's events. A request for a
 * fullscreen advert goes through ShowInternal, and where no advert can be shown the closing
 * callback is queued instead, so the caller still hears an end. The success and failure callbacks
 * of rewarded adverts wait in two shared one-time lists, which completion, closing and failure
 * empty. The shared flag for a visible fullscreen advert keeps a second one from starting and
 * tells how a rewarded one ended.
 */
#include "game/services/ads/ads_manager.h"

#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/game_shell/var_static.h"
#include "game/services/ads/banner_lifecycle.h"
#include "platform/adverts/ad_service.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

using Debug = QelDebugExtensions;
using enum QelDebug;

constexpr float kStartDelay = 5;

/// The menu is up before the service is, and a quick player may ask for an advert meanwhile.
bool awaitsStart = false;

// Completion empties the failure list before the closing comes, and closing empties the success list.
SafeEvent<> rewardedSuccessfulOnceEvent;
SafeEvent<> rewardedFailOnceEvent;
/// Why the last failure came: the advert was on screen and left before its end, or there was none to watch.
bool rewardedClosedEarly = false;

/// Played alone, the game stands still behind a fullscreen advert. Online the other players drive on, and this copy
/// must keep up with them.
void HoldGameBehindAdvert(bool visible) { PauseManager::HoldForAdvert(visible && !VarStatic::Multyplayer); }

std::string LastNetworkKey(AdFormat format) { return fmt::format("LastActiveNetwork{}", NameOf(format)); }

void CallbackSaveImpression(const AdImpression& meta) {
    // Stored as "network", or as "network(creative)" when the creative is known.
    // GetInfoLastActiveAd returns this text.
    Preferences::SetString(LastNetworkKey(meta.format),
                           meta.creative.empty() ? meta.network : fmt::format("{}({})", meta.network, meta.creative));
}

void CallbackRewardCompleted() {
    Debug::Log(ADS, "Callback Rewarded Ad Completed");
    rewardedSuccessfulOnceEvent.InvokeAndClear();
    // The reward is earned, so the closing that follows must find no failure callbacks to run.
    rewardedFailOnceEvent.Clear();
    AdsManager::OnRewardedComplete.Invoke();
}

void EndRewardedRequests(bool closedEarly) {
    // Set before the failure callbacks run, so that they can ask RewardedClosedEarly for the
    // reason.
    rewardedClosedEarly = closedEarly;
    rewardedFailOnceEvent.InvokeAndClear();
    rewardedSuccessfulOnceEvent.Clear();
    AdsManager::OnRewardedClosed.Invoke();
}

// Runs when the service closes a rewarded advert, and also from NextFrameCall when none was shown.
// In the second case no advert is on screen, so the failure does not count as closed early.
void CallbackRewardClosed() {
    Debug::Log(ADS, "Callback Rewarded Ad Closed");
    AdService::RestartInterstitialInterval();
    // On screen until now, and not watched to its end, or its completion would have emptied the failures.
    EndRewardedRequests(AdsInterop::isFullscreenAdVisible());
    // Must follow EndRewardedRequests, whose argument is read from this flag.
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackInterstitialClosed() {
    Debug::Log(ADS, "Callback Interstitial Ad Closed");
    AdsManager::OnInterstitialClosed.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackClosed(AdFormat format) {
    if (format == AdFormat::Rewarded) CallbackRewardClosed();
    if (format == AdFormat::Interstitial) CallbackInterstitialClosed();
}

void CallbackRewardFail(const std::string& error) {
    Debug::Warning(ADS, fmt::format("Rewarded Ad Failed to Show: {}", error));
    AdsInterop::SetFullscreenAdVisible(false);
    // An advert that failed to show was not left by the player, hence false.
    EndRewardedRequests(false);
}

void CallbackInterstitialFail(const std::string& error) {
    Debug::Warning(ADS, fmt::format("Interstitial Ad Failed to Show: {}", error));
    AdsInterop::SetFullscreenAdVisible(false);
    // A failure raises the closing event too, so whoever waits for the interstitial to end can go
    // on.
    AdsManager::OnInterstitialClosed.Invoke();
}

void CallbackFailedToShow(AdFormat format, const std::string& error) {
    if (format == AdFormat::Rewarded) CallbackRewardFail(error);
    if (format == AdFormat::Interstitial) CallbackInterstitialFail(error);
}

/// The service counts every impression, the banner's too, and CallbackSaveImpression stores it from there.
void CallbackBannerImpression(const AdImpression& /*data*/) { Debug::Log(ADS, "Callback Banner Ad Shown"); }

/// The banner stays as its lifecycle left it.
void CallbackBannerFail(const std::string& error) {
    Debug::Log(ADS, "Callback Banner Ad Failed to Show with error: {}", error);
}

std::string NamesOf(AdTypeFlags flags) {
    using enum AdTypeFlags;
    // These two are handled before the loop, which joins single kinds: Small with Rewarded gives
    // "Small, Rewarded".
    if (flags == None || flags == Everything) return flags == None ? "None" : "Everything";
    std::vector<const char*> names;
    for (const auto& [kind, name] :
         {std::pair{Small, "Small"}, {Interstitial, "Interstitial"}, {Rewarded, "Rewarded"}, {AppOpen, "AppOpen"}}) {
        if (Has(flags, kind)) names.push_back(name);
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

void CallEnabledAdsChanged(AdTypeFlags flags) {
    Debug::Log(ADS, "Call Enabled Ads Changed to {}", NamesOf(flags));
    // The flag called Small governs the format that the service calls Banner.
    AdService::SetEnabled(AdFormat::Banner, Has(flags, AdTypeFlags::Small));
    AdService::SetEnabled(AdFormat::Interstitial, Has(flags, AdTypeFlags::Interstitial));
    AdService::SetEnabled(AdFormat::Rewarded, Has(flags, AdTypeFlags::Rewarded));
    AdsManager::OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
    Debug::Log(ADS, "Call Mute Sounds Changed to {}", mute ? "True" : "False");
    AdService::Options().muted = mute;
}

bool StartService() {
    const AdOptions& options = AdService::Options();
    const AdTypeFlags supported{options.allowedFormats};
    // The second mask drops kinds that the options do not allow, whatever InitAndGetAd returns.
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(supported) & supported;
    try {
        AdService::Start(static_cast<int>(enabled),
                         {{"data_processing", "LDU"}, {"tracking", options.consent == AdConsent::Denied ? "0" : "1"}});
        return true;
    } catch (const AdsNotSupported& error) {
        // Both kinds of failure are logged and end in false, on which CreateManager stops before
        // it adds its handlers.
        Debug::Error(ADS, error.what());
    } catch (const std::exception& error) {
        Utils::LogException(error, "Initialization");
    }
    return false;
}

std::shared_ptr<BannerView> CreateBannerView() {
    const BannerSize size = AdService::Options().bannerSize;
    // A size of None in the options is replaced by Banner, so a view is created with a real size.
    auto view = AdService::CreateBanner(size == BannerSize::None ? BannerSize::Banner : size);
    view->OnImpression.Add(CallbackBannerImpression);
    view->OnFailed.Add(CallbackBannerFail);
    return view;
}

}  // namespace

void AdsManager::onMediationInitialized(Handler<const AdStartReport&> listener) {
    AdService::WhenStarted(std::move(listener));
}

void AdsManager::AwakeManager() {
    AwakeStatic::Done();
    Debug::SetEnabled(ADS, AdService::Options().debugMode);
    // Until CreateManager runs, ShowInternal reports a missing manager as a warning and not as an
    // error.
    awaitsStart = true;
    // Added here and not in CreateManager, so it is in place even if the service never starts.
    AdsInterop::OnFullscreenAdVisibilityChanged.Add(HoldGameBehindAdvert);
    DelayedCallHandler::DelayedCallScaled(CreateManager, kStartDelay, /*undestroyable=*/true);
}

void AdsManager::CreateManager() {
    // Cleared before the early returns: from here on a missing manager is an error, also when the
    // start fails.
    awaitsStart = false;
    if (HasManager()) return;
    if (QelSettings::settings().interstitial_ad_startup_delay) AdService::RestartInterstitialInterval();
    AdService::Options().allowInterstitialsForCheapVideo = true;
    // Read directly, because CallMuteSoundsChanged is subscribed only after the start and hears
    // only later changes.
    AdService::Options().muted = AdsInterop::muteSounds();
    if (!StartService()) return;

    // The handlers are added only once the service has started, so a failed start leaves none of
    // them behind.
    AdsInterop::OnEnabledAdsChanged.Add(CallEnabledAdsChanged);
    AdsInterop::OnMuteSoundsChanged.Add(CallMuteSoundsChanged);
    bannerView = CreateBannerView();
    AdService::OnImpression.Add(CallbackSaveImpression);
    AdService::OnShowFailed.Add(CallbackFailedToShow);
    AdService::OnCompleted.Add(CallbackRewardCompleted);
    AdService::OnClosed.Add(CallbackClosed);
    AdService::SetAppReturnEnabled(AdService::Options().audience != AdAudience::Children);

    if (const Template screen = Resources::FindTemplate(kScreenTemplate)) ServiceContainer::Instantiate(screen);
    BaseBannerLifecycle::Active().RestoreImpression();
}

bool AdsManager::IsAdReady(AdFormat type) {
    // With rewarded adverts switched off, ShowInternal grants the reward without one. Reporting
    // ready keeps the offer open to the player.
    if (type == AdFormat::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    return HasManager() && AdService::IsReady(type);
}

std::string AdsManager::GetInfoLastActiveAd(AdFormat type) { return Preferences::GetString(LastNetworkKey(type)); }

bool AdsManager::RewardedClosedEarly() { return rewardedClosedEarly; }

bool AdsManager::TryShowRewardedVideoAd(Callback successful, Callback fail) {
    const bool alreadyVisible = AdsInterop::isFullscreenAdVisible();
    if (alreadyVisible) Debug::Warning(ADS, "Rewarded video ad already displayed, subscribed to current shown.");
    const bool shown = alreadyVisible || ShowRewardedVideoAd();
    if (shown) rewardedSuccessfulOnceEvent.Add(std::move(successful));
    // Added even when nothing was shown: ShowRewardedVideoAd has then queued CallbackRewardClosed,
    // which runs it. The success callback is left out in that case.
    rewardedFailOnceEvent.Add(std::move(fail));
    return shown;
}

bool AdsManager::ShowRewardedVideoAd() {
    const bool shown = ShowInternal(AdFormat::Rewarded);
    if (!shown) NextFrameCall::Add(CallbackRewardClosed);
    return shown;
}

void AdsManager::ShowInterstitial() {
    if (!ShowInternal(AdFormat::Interstitial)) NextFrameCall::Add(CallbackInterstitialClosed);
}

void AdsManager::ResetLastInterstitialTime() { AdService::RestartInterstitialInterval(); }

// True means that the caller need not queue a closing: an advert is on screen or asked for, or the
// callbacks are already queued. On false the two callers queue the closing callback themselves.
bool AdsManager::ShowInternal(AdFormat type) {
    const bool isRewarded = type == AdFormat::Rewarded;
    if (!isRewarded && type != AdFormat::Interstitial) return false;
    if (AdsInterop::isFullscreenAdVisible()) {
        Debug::Error(ADS, fmt::format("Show {} failed: Fullscreen Ad already visible", NameOf(type)));
        // False would make the caller queue a closing, which would clear the visible flag under
        // the advert that is still on screen.
        return true;
    }
    if (isRewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        // Completion must be queued before the closing. The other way round, the closing would run
        // the failure callbacks and drop the success ones, and the reward would be lost.
        NextFrameCall::Add(CallbackRewardCompleted);
        NextFrameCall::Add(CallbackRewardClosed);
        return true;
    }
    if (!HasManager()) {
        const auto report = awaitsStart ? Debug::Warning : Debug::Error;
        report(ADS, fmt::format("Show {} failed: Ads Manager bridge not created", NameOf(type)));
        return false;
    }
    if (!AdService::IsReady(type)) {
        Debug::Log(ADS, "Show {} failed. Ad not ready.", NameOf(type));
        return false;
    }
    // Raised before Show, so that a failure reported during that call clears it and it does not
    // stay set afterwards.
    AdsInterop::SetFullscreenAdVisible(true);
    (isRewarded ? OnRewardedShown : OnInterstitialShown).Invoke();
    Debug::Log(ADS, "Call Show {}", NameOf(type));
    AdService::Show(type);
    return true;
}

bool AdsManager::GetBannerVisible() { return BaseBannerLifecycle::Active().IsVisible(); }
// Without a banner view, the position is BottomCenter and the size is zero.
BannerPosition AdsManager::GetAdPos() { return bannerView ? bannerView->position : BannerPosition::BottomCenter; }
Vec2 AdsManager::GetBannerSizeInPX() { return bannerView ? bannerView->PixelRect().Size() : Vec2{}; }
void AdsManager::HideSmallBanner() { BaseBannerLifecycle::Active().Hide(); }
void AdsManager::ShowSmallBanner() { BaseBannerLifecycle::Active().Show(); }
void AdsManager::SetBannerPosition(BannerPosition position) {
    BaseBannerLifecycle::Active().SetPositionInternal(position);
}
void AdsManager::RefreshSmallBannerForCurrentScene() { BaseBannerLifecycle::Active().RefreshForCurrentScene(); }

// Asking for the banner while there is no view raises OnBannerHidden. The event comes before
// isActive changes, so a listener that reads the view still finds the previous state.
void AdsManager::SetBannerActiveInternal(bool active) {
    (active && bannerView ? OnBannerShown : OnBannerHidden).Invoke();
    if (bannerView) bannerView->isActive = active;
}

}  // namespace game
