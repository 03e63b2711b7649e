/*
 * Fills the game's sounds from a bundle for the chosen language and a bundle shared by all
 * languages. The manifest's arrival starts both loads; each bundle is then decoded over many
 * frames by DecodeClips() and handed to BufferClips(). `target_lang` changes as soon as a language
 * is chosen, while `loaded_lang` follows at the end, so results that arrive late are checked
 * against the target. When a language bundle fails, OnLanguageBundle() returns to the loaded
 * language or tries the main one.
 */
#include "game/services/asset_bundles/localization_bundles.h"

#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/main_manifest.h"

namespace game {

using namespace engine;

namespace {

using Debug = QelDebugExtensions;
using enum QelDebug;

ManagedBundle& LanguageBundle() { return BundlesManager::GetBundle(BundlesSettingsData::kLanguageBundle); }

// The comparison is case-sensitive: "a.ogg" counts as a sound, "a.OGG" does not.
bool IsSound(const std::filesystem::path& asset) {
    return asset.extension() == ".flac" || asset.extension() == ".ogg" || asset.extension() == ".wav";
}

}  // namespace

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    return language == Language::None ? "" : LanguageBundle().path.Path(language);
}

// GetManifest() may answer at once, when the manifest is known or its use is disabled, so
// InitMainManifest() can run inside this constructor.
LocalizationBundles::LocalizationBundles() {
    _current = this;
    MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest});
}

void LocalizationBundles::InitMainManifest(const LoadManifestBundle::Manifest& manifest) {
    BundlesManager::GetBundle(BundlesSettingsData::kNonLanguageBundle)
        .OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
        .WaitNetworkReachable(BundlesManager::settings().wait_network_for_sounds)
        .LoadOnZeroScene();
    // Comes before InitLanguage(), which asks whether the wanted language is available. A null
    // manifest leaves the list as it was.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

// Without a manifest, availability is unknown and the language is simply tried. With one, a
// missing language is replaced: if German is loaded and French is missing, the target becomes
// German again and nothing is loaded. If nothing is loaded, the main language is taken, and if
// that is the missing one, the target stays unchanged.
void LocalizationBundles::InitLanguage(Language required_lang) {
    if (required_lang == target_lang) return;
    LanguageBundle().AbortLoad();

    const Language main = Languages::GetMainLanguage();
    const bool hasManifest = MainManifest::GetState() == MainManifest::State::Loaded;
    if (hasManifest && !Languages::IsAvailable(required_lang)) {
        if (loaded_lang == Language::None && required_lang == main) {
            return Debug::Error(AssetBundles,
                                fmt::format("Initialization language are skipped because {} bundles not found.",
                                            ToString(required_lang)));
        }
        required_lang = loaded_lang != Language::None ? loaded_lang : main;
    }
    SetTarget(required_lang);
    if (target_lang == loaded_lang) return;

    // The update prompt is allowed only for a language that the manifest vouches for, or for the
    // main one. For others a missing file may just mean that no such bundle exists, and the main
    // language is tried instead.
    LanguageBundle()
        .SetTargetLang(target_lang)
        .OnNextLoad({this, &LocalizationBundles::OnLanguageBundle})
        .AllowUpdateApp(hasManifest || target_lang == main)
        .WaitNetworkReachable(BundlesManager::settings().wait_network_for_sounds)
        .LoadOnZeroScene();
}

// The fallback cannot go round in circles: if French fails with nothing loaded, the main language
// is tried, and if that fails too, it is marked ready without sounds and without being saved.
void LocalizationBundles::OnLanguageBundle(const BundlePtr& loaded_bundle) {
    if (loaded_bundle) return LoadAudioAsync(loaded_bundle, target_lang);

    if (BundlesManager::settings().debug_mode)
        Debug::Warning(AssetBundles, "InitLanguage failure - AssetBundle is null!");
    const Language main = Languages::GetMainLanguage();
    if (loaded_lang != Language::None) {
        SetTarget(loaded_lang);  // So that the switch can be tried again.
    } else if (target_lang == main) {
        SetReadyLanguage(main, /*save=*/false);
    } else {
        InitLanguage(main);
    }
}

void LocalizationBundles::InitNonLanguage(const BundlePtr& loaded_bundle) {
    if (!loaded_bundle) return Debug::Error(AssetBundles, "InitNonLanguage failure - AssetBundle is null!");
    LoadAudioAsync(loaded_bundle, Language::None);
}

// Listeners are told even when the value is the same, as happens when a missing language gives way
// to the loaded one.
void LocalizationBundles::SetTarget(Language language) {
    target_lang = language;
    OnTargetChanged.Raise(language);
}

void LocalizationBundles::LoadAudioAsync(const BundlePtr& bundle, Language language) {
    const auto decoding =
        std::make_shared<LoadableEnumerator>("Sounds of " + bundle->name, DecodeClips(this, bundle, language));
    decoding->LoadForNextScene().LoadAsync();
}

// Static, with a tracked reference, because the storage may be gone before the last clip is
// decoded. The bundle is taken by value, so the coroutine holds its own pointer across the frames.
Routine LocalizationBundles::DecodeClips(Ref<LocalizationBundles> handler, BundlePtr bundle, Language language) {
    std::vector<Clip> clips;
    for (const auto& [path, file] : bundle->assets) {
        co_await NextFrame();  // One a frame, so that the loading screen keeps moving.
        if (!IsSound(path)) continue;
        if (Clip clip = AudioClip::Decode(std::filesystem::path(path).stem(), file)) clips.push_back(std::move(clip));
    }
    if (handler) handler->BufferClips(clips, language);
}

void LocalizationBundles::BufferClips(const std::vector<Clip>& clips, Language language) {
    const bool localized = language != Language::None;
    if (localized && language != target_lang) return;  // The player has chosen again meanwhile.

    Sounds& sounds = localized ? language_sounds : nonlanguage_sounds;
    // A bundle without clips leaves the former sounds in place, yet a language still becomes
    // ready.
    if (clips.empty()) {
        Debug::Error(AssetBundles,
                     fmt::format("{} AssetBundle have no AudioClips", localized ? "Localized" : "Non-Localized"));
    } else {
        sounds.clear();
    }
    for (const Clip& clip : clips) AddSound(clip, sounds);
    if (localized) SetReadyLanguage(language, /*save=*/true);
}

// Gives the target even while its sounds are still on the way; IsLanguageReady() tells whether
// they have arrived.
Language LocalizationBundles::GetLoadedLang() const {
    return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

// The sounds shared by all languages stay. IsLanguageReady() is false from here on, until a
// language is marked ready again.
void LocalizationBundles::LanguageBundleFreeMemory() {
    language_sounds.clear();
    LanguageBundle().Unload();
    loaded_lang = Language::None;
}

void LocalizationBundlesStorage::Init() {
    AwakeStatic::Done();
    if (QelSettings::AllowedAssetBundles()) LocalizationManager::Initialize(std::make_shared<LocalizationBundles>());
}

}  // namespace game
