/*
 * Lists, in constant tables, what happens at launch. StartupEntries exposes the main table, whose
 * entries are grouped by phase and pair a name with a function. The first two entries hand the
 * other two tables, of scene offers and of hidden menu extensions, to the classes that use them.
 * Nothing here runs by itself: the tables hold functions for others to call.
 */
#include "app/startup_entries.h"

#include "game/battle/roster/enemy_config.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/hidden_menu/hidden_window.h"
#include "game/framework/localization/fonts_controller.h"
#include "game/framework/localization/localization_storage.h"
#include "game/game_shell/loading/asset_bundle_loader.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/settings/volume.h"
#include "game/services/ads/banner_lifecycle.h"
#include "game/services/ads/hidden_menu_ads_extension.h"
#include "game/services/ads/interstitial_offer.h"
#include "game/services/analytics/analytics_service_logger.h"
#include "game/services/analytics/attribution_provider.h"
#include "game/services/app_store/in_app_update.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/localization_bundles.h"
#include "game/services/audio/audio_controller_base.h"
#include "game/vehicle/tuning/car_settings_menu.h"
#include "game/vehicle/tuning/car_tuning_controllers.h"

namespace app {

using namespace game;
using enum engine::StartupPhase;

namespace {

// Gives each offer class a plain function that makes one and returns it as the interface. The
// table can then be constexpr, and no offer exists until its function is called. `Offer` must
// derive from ISceneOffer and be constructible without arguments.
template <typename Offer>
std::shared_ptr<ISceneOffer> Make() {
    return std::make_shared<Offer>();
}

/// What is asked between two scenes, besides the offers that bundles and loadables register themselves.
constexpr SceneLoaderBase::OfferMaker kSceneOffers[]{
    // The functions themselves are stored, without a call, so a new offer needs one more row here
    // and its header above.
    Make<SleeplessSceneOffer>,
    Make<InterstitialAdsOffer>,
};

using Menu = HiddenInformation::HiddenWindow;
using enum HiddenMenuExtension;

// A row joins a place in the menu to a number, a name and a function. The name is plain text that
// the compiler does not compare with the function, so a rename has to change both. The class
// belongs in it: OpenCarConfig and EnemyConfig both have a HideSettingsButton.
constexpr Menu::Extension kHiddenMenuExtensions[]{
    {BuildInfo, 100, "HiddenMenuAdsExtension.AddAdsInfo", HiddenMenuAdsExtension::AddAdsInfo},
    {Utility, 100, "QelDebugExtensions.AddDebugToggleToHiddenMenu", QelDebugExtensions::AddDebugToggleToHiddenMenu},
    {Utility, 0, "QelSettings.AddUnlockProgressToHiddenMenu", QelSettings::AddUnlockProgressToHiddenMenu},
    {Utility, 0, "AudioControllerBase.AddMuteMusicToHiddenMenu", AudioControllerBase::AddMuteMusicToHiddenMenu},
    {Utility, 0, "BundlesManager.AddReloadBundlesToHiddenMenu", BundlesManager::AddReloadBundlesToHiddenMenu},
    {Utility, 0, "HiddenMenuAdsExtension.AddDebugModeToggle", HiddenMenuAdsExtension::AddDebugModeToggle},
    {Utility, 0, "OpenCarConfig.HideSettingsButton", OpenCarConfig::HideSettingsButton},
    {Utility, 0, "EnemyConfig.HideSettingsButton", EnemyConfig::HideSettingsButton},
    {GUILine, 0, "TuningPanelOpenButtonActivator.AddGUILineToHiddenMenu",
     TuningPanelOpenButtonActivator::AddGUILineToHiddenMenu},
    {GUIBlock, -100, "HiddenMenuAdsExtension.OnCreateMenu", HiddenMenuAdsExtension::OnCreateMenu},
    {OnClosed, 0, "HiddenMenuAdsExtension.OnClosedMenu", HiddenMenuAdsExtension::OnClosedMenu},
};

// The two table setters need an argument, while the other entries name functions directly, so
// small lambdas wrap the setters. They need no capture, because the tables are static. The setters
// stand in the BeforeSplash phase, apart from SceneLoaderBase's own StaticAwake in
// AfterFirstScene. A new entry belongs in the block of its phase.
constexpr engine::StartupEntry kEntries[]{
    {BeforeSplash, "SceneOffers", [] { SceneLoaderBase::SetOfferTable(kSceneOffers); }},
    {BeforeSplash, "HiddenMenu", [] { Menu::SetExtensionTable(kHiddenMenuExtensions); }},
    {BeforeSplash, "AssetBundleLoader", AssetBundleLoader::Init},

    {BeforeFirstScene, "AudioControllerBase", AudioControllerBase::Init},
    {BeforeFirstScene, "SplashMovie", SplashMovie::Play},
    {BeforeFirstScene, "InAppUpdate", InAppUpdate::Init},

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

// The span views a static table, so it stays valid for the whole run and the caller has nothing to
// free.
std::span<const engine::StartupEntry> StartupEntries() { return kEntries; }

}  // namespace app
