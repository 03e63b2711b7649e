/*
 * Loads sounds from the game's resources and makes one language current. `Init` hands the manager
 * a storage whose constructor has already loaded the shared sounds. Picking a language fills
 * `language_sounds` and ends in `SetReadyLanguage`, which starts the texts, may save the choice
 * and raises `OnLanguageLoaded`. Names are lowered both on storing and on lookup, so case never
 * matters.
 */
#include "game/framework/localization/localization_storage.h"

#include "engine/scene/resources.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

using namespace engine;

namespace {

bool Find(const LocalizationStorage::Sounds& sounds, std::string_view name, Clip& clip) {
    const auto found = sounds.find(ToLower(name));
    // `clip` is overwritten even on a miss, and an entry that holds a null clip counts as a miss.
    clip = found == sounds.end() ? nullptr : found->second;
    return clip != nullptr;
}

LocalizationStorage::Sounds LoadSounds(std::string_view folder) {
    LocalizationStorage::Sounds sounds;
    for (const std::string& name : Resources::Names<AudioClip>(folder)) {
        LocalizationStorage::AddSound(Resources::Load<AudioClip>(name), sounds);
    }
    return sounds;
}

}  // namespace

Language LocalizationStorage::GetLoadedLang() const {
    // Before a language is ready this is only the detected one, so a value here does not prove
    // readiness.
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Clip& clip) const {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Clip& clip) const {
    return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const Clip& clip, Sounds& list) {
    // "Click" and "click" share a key, so the second is reported and dropped. The clip must not be
    // null.
    if (list.try_emplace(ToLower(clip->Name()), clip).second) return;
    QelDebugExtensions::Exception(QelDebug::Localization, "Can't add sound [" + clip->Name() + "]",
                                  std::invalid_argument{"the name is taken"});
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() { nonlanguage_sounds = LoadSounds(nonlanguage_path); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
    if (required_lang == loaded_lang) return;
    const std::string name = ToString(required_lang);
    if (!Languages::IsAvailable(required_lang)) {
        QelDebugExtensions::Error(QelDebug::Localization, "Language are not available for project " + name);
        // Keeps the language in use and announces it again without saving; if that is still None,
        // nothing is announced.
        return SetReadyLanguage(loaded_lang, false);
    }
    QelDebugExtensions::Log(QelDebug::Localization, "Initialization resources for {}", name);
    // Filled before the announcement, so listeners already find the new clips.
    language_sounds = LoadSounds(fmt::format("{}{}/", multilanguage_path, name));
    SetReadyLanguage(required_lang, true);
}

void InitLocalization::Init() {
    AwakeStatic::Done();
    if (!QelSettings::AllowedAssetBundles()) LocalizationManager::Initialize(std::make_shared<LocalizationResources>());
}

}  // namespace game
