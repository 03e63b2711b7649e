/*
 * Gives the game its translated strings and sounds through static calls. Initialize installs the
 * storage, which tracks the language and holds the sounds, while the text table is loaded
 * separately and arrives through ResultLoadTextHandler. Until then, lookups return the caller's
 * default and log an error.
 */
#include "game/framework/localization/localization_manager.h"

#include "game/framework/core/qel_debug.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/loadable_lang_text.h"

namespace game {
namespace {

constexpr std::string_view earlyTryMessage =
    "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
    "scene.";

void Error(std::string_view message) { QelDebugExtensions::Error(QelDebug::Localization, message); }

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
    storage = std::move(storage_handler);
    // None leaves the choice of language to the storage.
    target == Language::None ? storage->InitLanguage() : storage->InitLanguage(target);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (storage) storage->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
    // Before Initialize this is the saved or device language, which the project may not offer.
    return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (localization_text) return localization_text->Find(key, defValue);
    // With the format none no table is ever loaded, so its absence is no error.
    if (QelSettings::settings().locale_text_format != TextFormat::none)
        Error("You try to get the string [" + std::string(key) + "] early. " + std::string(earlyTryMessage));
    return std::string{defValue};
}

void LocalizationManager::InitLanguageText(Language lang) {
    const QelSettingsData& settings = QelSettings::settings();
    // Set before the early return on purpose. If French is loaded, German is requested and the
    // player returns to French, nothing new loads, but German's late result no longer matches and
    // is dropped.
    _wantedTextLang = lang;
    if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format, ResultLoadTextHandler,
                                       lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang) {
    if (lang != _wantedTextLang) return;  // The player has chosen another meanwhile.
    if (result) {
        localization_text = std::move(result);
        localization_text->loaded_lang = lang;
        return;
    }
    // The main language is tried once. If that fails too, the check stops the chain, and any table
    // loaded earlier stays in use.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    QelDebugExtensions::Warning(QelDebug::Localization, "Text file for " + ToString(lang) + " not found !");
}

void LocalizationManager::AddSound(const engine::Clip& clip, bool multilanguage) {
    // Comes first because the next message reads the clip's name.
    if (!clip) return Error("You try to add the NULL AudioClip");
    if (!storage)
        return Error("You try to add the AudioClip [" + clip->Name() + "] early. " + std::string(earlyTryMessage));
    LocalizationStorage::AddSound(clip, multilanguage ? storage->language_sounds : storage->nonlanguage_sounds);
}

engine::Clip LocalizationManager::GetSound(std::string_view name) {
    engine::Clip clip;
    if (!storage) {
        // The clip stays empty in this case, so callers must be ready for one.
        Error("You try to get the AudioClip [" + std::string(name) + "] early. " + std::string(earlyTryMessage));
    } else if (!storage->TryGetSoundLang(name, clip) && !storage->TryGetSoundNonLang(name, clip)) {
        Error("Sound [" + std::string(name) + "] not found!");
    }
    return clip;
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
    // LoadableLangText turns away formats that are neither JSON nor XML, so its downloads always
    // get an extension.
    return IsJson(format) ? ".json" : IsXml(format) ? ".xml" : "";
}

}  // namespace game
