/*
 * Runs one fullscreen advert at a time and a list of banners from a function that the frame loop
 * calls. `Show`, `Dismiss` and `Start` change the state below and queue their events; `Serve` ages
 * the adverts and then raises what is queued, so a caller is not called back from inside its own
 * request. `Start` hooks `Serve` into the frame loop, and until then queued events and start
 * listeners wait.
 */
#include "platform/adverts/ad_service.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialCloseAfter = 2;
constexpr float kInterstitialSeconds = 6;
constexpr std::chrono::minutes kLongAbsence(2);
constexpr std::array kLoadedFormats{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

bool started = false;
int enabledFormats = 0;
std::map<std::string, std::string> partnerExtras;
std::vector<std::function<void(const AdStartReport&)>> startListeners;
std::vector<std::function<void()>> dueEvents;
// Weak, so that a banner lives only as long as its owner keeps it.
std::vector<std::weak_ptr<BannerView>> banners;
std::optional<FullscreenAd> fullscreen;
// Unset until the first restart, so the first interstitial is not held up.
std::optional<double> intervalStart;
bool appReturnEnabled = false;
std::chrono::sys_seconds pausedAt;
int advertsServed = 0;

bool HasFault(std::string_view fault) { return Settings::GetString("adverts.fault") == fault; }

// Fetches nothing, only queues the answer. The fault is looked up when the event is raised, not
// when it is queued.
void Load(AdFormat format) {
    dueEvents.push_back([format] {
        HasFault("not_ready") ? AdService::OnLoadFailed.Raise(format, "No fill") : AdService::OnLoaded.Raise(format);
    });
}

// Needs a fullscreen advert to be set; both callers check. The interval runs from the close, not
// from the show, and an advert for a returning player restarts it too, while a rewarded one leaves
// it alone.
void CloseFullscreen() {
    const AdFormat format = std::exchange(fullscreen, std::nullopt)->format;
    if (format != AdFormat::Rewarded) AdService::RestartInterstitialInterval();
    dueEvents.push_back([format] { AdService::OnClosed.Raise(format); });
    Load(format);
}

void Serve() {
    const float seconds = std::min(Clock::UnscaledDelta(), Clock::kLongestDelta);  // A hitch is no time watched.
    if (fullscreen && (fullscreen->elapsed += seconds) >= fullscreen->duration) {
        // Queued before the close, so that `OnCompleted` comes ahead of `OnClosed`. A dismissed
        // advert does not pass through here and so earns no reward.
        if (fullscreen->format == AdFormat::Rewarded) dueEvents.push_back([] { AdService::OnCompleted.Raise(); });
        CloseFullscreen();
    }
    std::erase_if(banners, [](const auto& banner) { return banner.expired(); });
    // Goes over a copy, since a handler raised by `Advance` may create a banner and so grow the
    // list. The lock keeps the view alive if its owner drops it meanwhile.
    for (const auto& banner : std::vector(banners)) {
        if (const auto view = banner.lock()) view->Advance(seconds);
    }
    if (started) {
        const AdStartReport report{.isConsentRequired = AdService::Options().consent == AdConsent::Undefined};
        for (const auto& listener : std::exchange(startListeners, {})) listener(report);
    }
    // The queue is emptied before the first call, so an event that a handler queues waits for the
    // next frame and cannot disturb this loop.
    for (const auto& raise : std::exchange(dueEvents, {})) raise();
}

// Away from 12:00:00 to 12:01:59 brings no advert; back at 12:02:00 does, if one is ready.
void GreetReturningPlayer(bool paused) {
    if (paused) {
        pausedAt = Calendar::UtcNow();
    } else if (Calendar::UtcNow() - pausedAt >= kLongAbsence && AdService::IsReady(AdFormat::AppOpen)) {
        AdService::Show(AdFormat::AppOpen);
    }
}

}  // namespace

// The settings are read once, at the first call; later changes must be made through the reference.
// Audience and consent are clamped to their enumerators, so a stored 7 becomes 2.
AdOptions& AdService::Options() {
    static AdOptions options{
        .debugMode = Settings::GetBool("adverts.debug"),
        .interstitialInterval = Settings::GetFloat("adverts.interstitial_interval"),
        .bannerRefreshInterval = Settings::GetFloat("adverts.banner_refresh_interval"),
        .allowedFormats = Settings::GetInt("adverts.formats"),
        .bannerSize = static_cast<BannerSize>(Settings::GetInt("adverts.banner_size")),
        .audience = static_cast<AdAudience>(std::clamp(Settings::GetInt("adverts.audience"), 0, 2)),
        .consent = static_cast<AdConsent>(std::clamp(Settings::GetInt("adverts.consent"), 0, 2)),
        .managerIds = {Settings::GetString("adverts.manager_id")},
    };
    return options;
}

void AdService::Start(int formats, std::map<std::string, std::string> extras) {
    if (!Settings::GetBool("adverts.available")) throw AdsNotSupported("Adverts are not available in this build");
    // A second call changes nothing, not even the formats. Without this `Serve` would be added
    // twice and each advert would age at double speed.
    if (std::exchange(started, true)) return;
    enabledFormats = formats;
    partnerExtras = std::move(extras);
    FrameLoop::Add(Stage::Services, Serve);
    Device::OnPause.Add(GreetReturningPlayer);
    for (const AdFormat format : kLoadedFormats) Load(format);
}

bool AdService::IsStarted() { return started; }
void AdService::WhenStarted(std::function<void(const AdStartReport&)> listener) {
    startListeners.push_back(std::move(listener));
}
const std::map<std::string, std::string>& AdService::Extras() { return partnerExtras; }

// With formats 7, switching off `Rewarded` (bit 4) leaves 3. `Start` replaces the whole set, so
// switch formats after it.
void AdService::SetEnabled(AdFormat format, bool enabled) {
    enabledFormats = enabled ? enabledFormats | BitOf(format) : enabledFormats & ~BitOf(format);
}

void AdService::SetAppReturnEnabled(bool enabled) { appReturnEnabled = enabled; }
bool AdService::IsAppReturnEnabled() { return appReturnEnabled; }
void AdService::RestartInterstitialInterval() { intervalStart = Clock::PreciseUnscaledTime(); }

bool AdService::IsReady(AdFormat format) {
    if (!started || HasFault("not_ready")) return false;
    // The advert for a returning player is an interstitial in all but its occasion.
    if (format == AdFormat::AppOpen) return appReturnEnabled && IsReady(AdFormat::Interstitial);
    // With an interval of 30 s and a close at 100 s, interstitials are ready again from 130 s on.
    const bool tooSoon = format == AdFormat::Interstitial && intervalStart &&
                         Clock::PreciseUnscaledTime() < *intervalStart + Options().interstitialInterval;
    // A fullscreen advert holds back the other fullscreen formats, but banners carry on beneath
    // it.
    return (enabledFormats & BitOf(format)) && !tooSoon && (format == AdFormat::Banner || !fullscreen);
}

void AdService::Show(AdFormat format) {
    // The format's own readiness is checked first; `ShowError` is asked only when that passes.
    // Either failure leaves the present fullscreen advert as it was.
    if (const auto error = IsReady(format) ? ShowError() : "Ad not ready") {
        dueEvents.push_back([format, error] { OnShowFailed.Raise(format, *error); });
        return;
    }
    const bool rewarded = format == AdFormat::Rewarded;
    fullscreen = {.format = format,
                  .advert = NextAdvert(),
                  .duration = rewarded ? kRewardedSeconds : kInterstitialSeconds,
                  .closeAfter = rewarded ? 0 : kInterstitialCloseAfter};
    // The advert's number is copied, because `fullscreen` may be empty again by the time the event
    // is raised.
    dueEvents.push_back([format, advert = fullscreen->advert] { CountImpression(format, advert); });
}

std::shared_ptr<BannerView> AdService::CreateBanner(BannerSize size) {
    auto banner = std::make_shared<BannerView>(size);
    banners.push_back(banner);
    return banner;
}

void AdService::LogDiagnosis() {
    Log::Info("{} adverts {}: {}", kName, kVersion, started ? "started" : "not started");
    for (const AdFormat format : kLoadedFormats) {
        Log::Info("{}: enabled {}, ready {}", NameOf(format), (enabledFormats & BitOf(format)) != 0, IsReady(format));
    }
}

const std::optional<FullscreenAd>& AdService::Fullscreen() { return fullscreen; }

// The earliest created banner wins if several are showing. The test is for an advert being there,
// so number 0 counts. Expired entries stay listed until the next `Serve` and are skipped.
std::shared_ptr<BannerView> AdService::VisibleBanner() {
    for (const auto& banner : banners) {
        if (const auto view = banner.lock(); view && view->ShownAdvert()) return view;
    }
    return nullptr;
}

// An interstitial can be closed after 2 of its 6 seconds, a rewarded advert at once. Too early a
// call does nothing.
void AdService::Dismiss() {
    if (fullscreen && fullscreen->CanClose()) CloseFullscreen();
}

// One count, from 0 up, shared by fullscreen adverts, banners and boards, so each sees gaps in its
// numbers.
int AdService::NextAdvert() { return advertsServed++; }

std::optional<std::string> AdService::ShowError() {
    return HasFault("fail") ? std::optional<std::string>("The advert could not be shown") : std::nullopt;
}

// Raises the common event at once, and returns the impression so that a banner can pass it on
// through its own.
AdImpression AdService::CountImpression(AdFormat format, int advert) {
    const AdImpression impression{.format = format, .network = std::string(kName), .creative = std::to_string(advert)};
    OnImpression.Raise(impression);
    return impression;
}

}  // namespace platform
