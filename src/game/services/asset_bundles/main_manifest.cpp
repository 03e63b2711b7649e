/*
 * Keeps one manifest for the whole game, together with the state of its loading. GetManifest()
 * answers from memory, joins a load under way or starts a new one, and BufferManifest() records
 * the result. A counter kept in the preferences goes into the requested version, so raising it
 * asks for a copy that the cache does not hold under the old number. The remaining functions read
 * the available languages from the names of the manifest's entries.
 */
#include "game/services/asset_bundles/main_manifest.h"

#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/core/utils.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kCounterKey = "MainManifestCacheVersion";
constexpr const char* kLastTimeKey = "MainManifestLastTime";
// The stored counter is read modulo this, so it starts over instead of growing for ever.
constexpr int kCounterCycle = 15;

Language LanguageOf(std::string_view bundleName, std::string_view postfix) {
    if (!bundleName.ends_with(postfix)) return Language::None;
    bundleName.remove_suffix(postfix.size());
    const Language language = Utils::ToEnum(bundleName, Language::None);
    // ToEnum() may accept digits as a value, so a name such as "12" before the postfix is refused.
    return engine::ParseNumber<int>(bundleName) ? Language::None : language;
}

}  // namespace

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(engine::Handler<const Manifest&> result_call,
                                                              bool force_up_version) {
    if (!result_call) throw std::invalid_argument("resul_call");
    // Marks the manifest as not found, so that the next test answers with null instead of loading.
    if (!IsEnabledManifestLogic()) BufferManifest(nullptr);
    const bool isKnown = manifest_state == State::Loaded || manifest_state == State::NotFound;
    if (isKnown && (!force_up_version || !IsEnabledManifestLogic())) {
        result_call(instance);
        return nullptr;
    }
    // Joins the load under way; `force_up_version` has no effect on it.
    if (loader) {
        loader->OnComplete(std::move(result_call));
        return loader;
    }

    // Must come before the state is set to Empty, since NextCacheCounter() takes that state for
    // the first request of the run.
    const int counter = NextCacheCounter(force_up_version);
    manifest_state = State::Empty;
    // BufferManifest() is added ahead of the caller's handler, which may ask for the state. It
    // also clears `loader`, so the local copy keeps the return value valid.
    const auto started = loader = std::make_shared<LoadManifestBundle>();
    started->OnComplete(BufferManifest)
        .OnComplete(std::move(result_call))
        .SetVersion(QelSettings::settings().global_assets_version() * (counter + 1))
        .SetWaitNetworkReachable(BundlesManager::settings().wait_network_for_sounds)
        .LoadOnZeroScene();
    return started;
}

// If 4 is stored and a fresh manifest is due, 5 is saved and returned, and the version is
// multiplied by 6. A later start that is not due reads 5 and asks for the same version, which the
// cache can serve. Offline the counter stays, so a cached copy remains usable.
int MainManifest::NextCacheCounter(bool force_up_version) {
    const int delay = BundlesManager::settings().update_manifest_delay;
    const int counter = Preferences::GetInt(kCounterKey) % kCounterCycle;
    const bool isDue =
        manifest_state == State::Empty && (delay <= 0 || Utils::HasTimePassed(kLastTimeKey, delay, true));
    if (!Device::IsReachable() || !(force_up_version || isDue)) return counter;
    Preferences::SetInt(kCounterKey, counter + 1);
    if (delay > 0) Utils::SetCurrentTimeToPref(kLastTimeKey);
    return counter + 1;
}

// One bit decides: CheckAll is 6, which lacks the bit 1 of Disabled, so the logic is on.
bool MainManifest::IsEnabledManifestLogic() {
    return QelSettings::AllowedAssetBundles() &&
           !HasState(BundlesManager::settings().manifest_state, ManifestLogic::Disabled);
}

void MainManifest::Unload() {
    instance.reset();
    manifest_state = State::Unloaded;
}

// A failure also counts as known, so later calls get null without a new request until one is
// forced or Unload() is called.
void MainManifest::BufferManifest(const Manifest& manifest) {
    instance = manifest;
    manifest_state = manifest ? State::Loaded : State::NotFound;
    loader.reset();
}

void MainManifest::UpdateAvailableLanguagesList(const Manifest& manifest) {
    if (!manifest || !HasState(BundlesManager::settings().manifest_state, ManifestLogic::CheckLanguages)) return;
    QelSettings::settings().available_languages = GetAvailableInManifes(manifest);
}

std::vector<Language> MainManifest::GetAvailableInManifes(const Manifest& manifest,
                                                          std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        QelDebugExtensions::Warning(QelDebug::AssetBundles,
                                    "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                                    "Asset Bundle with main Manifest must be placed: " +
                                        LoadManifestBundle::GetMainManifestURL());
        return {};
    }
    // Languages stored locally need no bundle, so they come first and are not added twice.
    std::vector<Language> languages = QelSettings::settings().localized_local_storage;
    for (const BundleManifest::Entry& entry : manifest->bundles) {
        const Language language = LanguageOf(entry.name, BundlesManager::GetBundle(0).path.postfix);
        if (language == Language::None) {
            if (not_localized_result) not_localized_result->push_back(entry.name);
        } else if (std::ranges::count(languages, language) == 0) {
            languages.push_back(language);
        }
    }
    return languages;
}

}  // namespace game
