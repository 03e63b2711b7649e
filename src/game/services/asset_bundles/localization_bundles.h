#pragma once

#include "game/framework/localization/localization_storage.h"
#include "game/services/asset_bundles/load_asset_bundle.h"

namespace game {

/// The storage that takes the sounds from two bundles: one for each language, and one for all. `target_lang` leads, and
/// the loaded language follows once its sounds are there. A language that cannot be had gives way to the main one.
class LocalizationBundles : public engine::Tracked, public LocalizationStorage {
public:
    engine::Event<Language> OnTargetChanged;

    /// Empty while the sounds do not come from bundles.
    static engine::Ref<LocalizationBundles> Current() { return _current; }
    static std::string GetLangBundlePath(Language language);

    /// Everything follows from the manifest, which this asks for.
    LocalizationBundles();

    void InitLanguage() override {}
    void InitLanguage(Language required_lang) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override { return target_lang == loaded_lang && loaded_lang != Language::None; }
    void LanguageBundleFreeMemory();

private:
    void InitMainManifest(const LoadManifestBundle::Manifest& manifest);
    void OnLanguageBundle(const BundlePtr& loaded_bundle);
    void InitNonLanguage(const BundlePtr& loaded_bundle);
    void SetTarget(Language language);
    /// `None` stands for the sounds of all languages.
    void LoadAudioAsync(const BundlePtr& bundle, Language language);
    static engine::Routine DecodeClips(engine::Ref<LocalizationBundles> handler, BundlePtr bundle, Language language);
    void BufferClips(const std::vector<engine::Clip>& clips, Language language);

    static inline engine::Ref<LocalizationBundles> _current;

    Language target_lang = Language::None;
};

class LocalizationBundlesStorage {
public:
    /// Start-up entry: starts localisation when bundle storage is on.
    static void Init();
};

}  // namespace game
