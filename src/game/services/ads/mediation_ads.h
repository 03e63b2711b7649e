#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/adverts/banner_view.h"

namespace game {

/// Adverts straight from the service, without `AdsManager`'s rules, for a scene that is run on its own.
class MediationAds : public engine::Component {
public:
    /// The first that was created.
    static inline engine::Ref<MediationAds> instance;

    void ShowBanner(platform::BannerPosition position);
    void HideBanner() { _lastBanner.reset(); }
    void ShowInterstitial();
    /// `complete` takes the place of the one given before.
    void ShowRewarded(engine::Handler<> complete);

private:
    void OnCreate() override;
    void OnStart() override;

    std::shared_ptr<platform::BannerView> _lastBanner;
    engine::Handler<> _lastRewardedCallback;
};

}  // namespace game
