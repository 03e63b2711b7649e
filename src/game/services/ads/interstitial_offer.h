#pragma once

#include "game/framework/scenes/scene_loader_base.h"
#include "game/services/ads/ads_manager.h"

namespace game {

/// Shows an interstitial while the screen is dark between two scenes, as often as the advert service allows.
/// `ScenesList` names the scenes after which there is none.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return true; }
    int priority() const override { return -300; }

    OfferReply TryShow(const std::string& current_scene, const std::string& /*target_scene*/) override {
        // The first transitions of every run come before the manager does, which is no error.
        if (!CanBeShown(current_scene) || !AdsManager::HasManager()) return OfferReply::Skipped;
        if (!AdsManager::ShowInternal(platform::AdFormat::Interstitial)) return OfferReply::Skipped;
        OnShow(current_scene);
        return OfferReply::ShowWithAds;
    }

    virtual bool CanBeShown(const std::string& current_scene) const {
        return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene);
    }
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

class InterstitialAdsOffer : public InterstitialAdsBaseOffer {
public:
    SceneNames ScenesList() const override { return {"RateMeScene"}; }
};

}  // namespace game
