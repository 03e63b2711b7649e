/*
 * Passes banner, interstitial and rewarded requests straight to the advert service that OnStart
 * starts. One completion handler, added there, calls whichever rewarded callback was stored last.
 */
#include "game/services/ads/mediation_ads.h"

#include "engine/scene/world.h"
#include "platform/adverts/ad_service.h"

namespace game {

using namespace platform;

void MediationAds::OnCreate() {
    if (!instance) instance = this;
    engine::World::Keep(Object());
}

void MediationAds::OnStart() {
    AdService::Start(AdService::Options().allowedFormats);
    AdService::OnCompleted.Add(this, [this] { _lastRewardedCallback(); });
}

void MediationAds::ShowBanner(BannerPosition position) {
    _lastBanner = AdService::CreateBanner(BannerSize::AdaptiveBanner);
    _lastBanner->position = position;
    _lastBanner->isActive = true;
}

void MediationAds::ShowInterstitial() { AdService::Show(AdFormat::Interstitial); }

void MediationAds::ShowRewarded(engine::Handler<> complete) {
    // Stored before the request, so a completion raised within Show already finds the new
    // callback.
    _lastRewardedCallback = std::move(complete);
    AdService::Show(AdFormat::Rewarded);
}

}  // namespace game
