/*
 * Starts the attribution service on phones and feeds it events and advert impressions. Init waits
 * for the advert service's start report; Initialize then applies the settings, connects and raises
 * OnInitialized. Impressions from adverts and from boards both become one JSON record in
 * SendImpression, and board impressions go to analytics as well. The settings and the service are
 * single objects, each made on first use.
 */
#include "game/services/analytics/attribution_provider.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/framework/core/application_event_agent.h"
#include "game/framework/core/utils.h"
#include "game/services/ads/ads_manager.h"
#include "platform/adverts/ad_board.h"
#include "platform/adverts/ad_service.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

void SendImpression(double revenue, std::string_view network, std::string_view unit, std::string_view format,
                    std::string_view creative) {
    // The ordered type keeps the keys in the order written here; the plain json type would sort
    // them by name.
    const nlohmann::ordered_json record{
        {"revenue", revenue}, {"ad_revenue_currency", "USD"}, {"network_name", network},    {"ad_unit_id", unit},
        {"format", format},   {"creative_id", creative},      {"revenue_precision", "none"}};
    AttributionProvider::Service().SendImpression(record.dump());
}

void ForwardAdvertImpressions() {
    AdService::OnImpression.Add([](const AdImpression& impression) {
        // These impressions are reported with a revenue of 0 and no unit, but with the network,
        // the creative and the format in lower case.
        SendImpression(0, impression.network, "", ToLower(NameOf(impression.format)), impression.creative);
    });
    Log::Info("Impression-level revenue is enabled");
}

void Initialize(const AdStartReport& report) {
    AttributionSettings& settings = AttributionSettings::Instance();
    settings.IsConsentRequired = report.isConsentRequired;
    // Must be added before OnInitialized is raised at the end of this function, or the forwarding
    // would miss that raise.
    if (settings.isIrldEnabled) AttributionProvider::OnInitialized.Add(ForwardAdvertImpressions);

    ApplicationEventAgent::OnPause().Add([](bool paused) {
        // The event comes for both directions; only the return from a pause connects again.
        if (!paused) AttributionProvider::Service().Connect();
    });
    AttributionService& service = AttributionProvider::Service();
    // The store and the tracking choice are set before Connect, so the first connection is made
    // with them in place.
    service.SetAppStore(settings.appStoreType);
    settings.limitUserTracking ? service.OptOut({"advertising_id"}) : service.OptIn();
    service.Connect();
    Log::Info("Attribution is initialised");
    AttributionProvider::OnInitialized.Raise();
}

}  // namespace

AttributionSettings& AttributionSettings::Instance() {
    // Read from Settings on the first call only, so later changes there are not picked up. Callers
    // share this one object, which is how the consent flag written by Initialize reaches them.
    static AttributionSettings settings{.androidKey = Settings::GetString("attribution.android_key"),
                                        .iOSKey = Settings::GetString("attribution.ios_key"),
                                        .limitUserTracking = Settings::GetBool("attribution.limit_user_tracking"),
                                        .isIrldEnabled = Settings::GetBool("attribution.impression_revenue"),
                                        .appStoreType = Settings::GetString("attribution.app_store")};
    return settings;
}

void AttributionProvider::Init() {
    if (Device::IsPhone()) AdsManager::onMediationInitialized(Initialize);  // Only phones install from a store.
}

void AttributionProvider::SendEvent(const std::string& name) {
    // When tracking is limited the event is dropped, not kept for later.
    if (!AttributionSettings::Instance().limitUserTracking) Service().SendEvent(name);
}

void AttributionProvider::SendEvent(const std::string& name, int value) {
    // The number travels as text: 25 is sent as "25".
    if (!AttributionSettings::Instance().limitUserTracking) Service().SendEvent(name, std::to_string(value));
}

int AttributionProvider::consentProvider() { return AdService::Options().consent == AdConsent::Denied ? 2 : 1; }

AttributionService& AttributionProvider::Service() {
    const AttributionSettings& settings = AttributionSettings::Instance();
    // The key is chosen when the first call creates the service and is fixed from then on. Any
    // platform other than iOS takes the Android key.
    static AttributionService service(Utils::GetTargetPlatform() == OperatingSystem::IOS ? settings.iOSKey
                                                                                         : settings.androidKey);
    return service;
}

void InGameAdImpressionForwarder::OnStart() {
    BoardService::OnImpression.Add(this, &InGameAdImpressionForwarder::SendToAttribution);
    BoardService::OnImpression.Add(this, &InGameAdImpressionForwarder::SendToAnalytics);
}

void InGameAdImpressionForwarder::SendToAttribution(const BoardImpression& impression) {
    // The net revenue is multiplied by 1000, so 0.002 is reported as 2. Boards give no creative,
    // so that field is sent empty.
    SendImpression(impression.netRevenue * 1000, BoardService::kName, impression.placementId, "banner", "");
}

void InGameAdImpressionForwarder::SendToAnalytics(const BoardImpression& impression) {
    // Goes to the service directly and not through AnalyticsManager::Log, so its name check, its
    // debug line and the OnLogEvent subscribers are bypassed.
    AnalyticsService::Log("ad_impression", {{"ad_platform", std::string(AdService::kName)},
                                            {"ad_source", std::string(BoardService::kName)},
                                            {"ad_unit_name", impression.placementId},
                                            {"ad_format", "Banner"},
                                            {"currency", impression.currency},
                                            {"value", impression.netRevenue}});
}

}  // namespace game
