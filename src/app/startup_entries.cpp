#include "app/startup_entries.h"

#include "game/framework/core/pause_manager.h"
#include "game/framework/localization/fonts_controller.h"
#include "game/framework/localization/localization_storage.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/settings/volume.h"
#include "game/services/ads/banner_lifecycle.h"
#include "game/services/ads/interstitial_offer.h"
#include "game/services/analytics/analytics_service_logger.h"
#include "game/services/analytics/attribution_provider.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/localization_bundles.h"
#include "game/services/audio/audio_controller_base.h"

namespace app {

using namespace game;
using enum engine::StartupPhase;

namespace {

template <typename Offer>
std::shared_ptr<ISceneOffer> Make() {
    return std::make_shared<Offer>();
}

/// What is asked between two scenes, besides the offers that bundles and loadables register themselves.
constexpr SceneLoaderBase::OfferMaker kSceneOffers[]{
    Make<SleeplessSceneOffer>,
    Make<InterstitialAdsOffer>,
};

constexpr engine::StartupEntry kEntries[]{
    {BeforeSplash, "SceneOffers", [] { SceneLoaderBase::SetOfferTable(kSceneOffers); }},

    {BeforeFirstScene, "AudioControllerBase", AudioControllerBase::Init},
    {BeforeFirstScene, "SplashMovie", SplashMovie::Play},

    {AfterFirstScene, "PauseManager", PauseManager::StaticAwake},
    {AfterFirstScene, "SceneLoaderBase", SceneLoaderBase::StaticAwake},
    {AfterFirstScene, "InitLocalization", InitLocalization::Init},
    {AfterFirstScene, "BundlesManager", BundlesManager::StaticAwake},
    {AfterFirstScene, "LocalizationBundlesStorage", LocalizationBundlesStorage::Init},
    {AfterFirstScene, "AdsManager", AdsManager::AwakeManager},
    {AfterFirstScene, "SmallBannerLifecycle", SmallBannerLifecycle::StaticAwake},
    {AfterFirstScene, "AnalyticsServiceLogger", AnalyticsServiceLogger::Subscribe},
    {AfterFirstScene, "AttributionProvider", AttributionProvider::Init},
    {AfterFirstScene, "TweenInit", TweenInit::InitDefault},
    {AfterFirstScene, "LoadingScreen", LoadingScreen::Init},
    {AfterFirstScene, "AudioBusManager", AudioBusManager::CreateAudioSourseGroup},
    {AfterFirstScene, "FontsController", FontsController::Init},
};

}  // namespace

std::span<const engine::StartupEntry> StartupEntries() { return kEntries; }

}  // namespace app
