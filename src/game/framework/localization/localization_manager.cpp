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

void TooEarly(std::string_view deed, std::string_view name) {
    Error(fmt::format("You try to {} [{}] early. {}", deed, name, earlyTryMessage));
}

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
    storage = std::move(storage_handler);
    target == Language::None ? storage->InitLanguage() : storage->InitLanguage(target);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (storage) storage->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
    return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (localization_text) return localization_text->Find(key, defValue);
    if (QelSettings::settings().locale_text_format != TextFormat::none) TooEarly("get the string", key);
    return std::string{defValue};
}

void LocalizationManager::InitLanguageText(Language lang) {
    const QelSettingsData& settings = QelSettings::settings();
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
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    QelDebugExtensions::Warning(QelDebug::Localization, "Text file for " + ToString(lang) + " not found !");
}

void LocalizationManager::AddSound(const engine::Clip& clip, bool multilanguage) {
    if (!clip) return Error("You try to add the NULL AudioClip");
    if (!storage) return TooEarly("add the AudioClip", clip->Name());
    LocalizationStorage::AddSound(clip, multilanguage ? storage->language_sounds : storage->nonlanguage_sounds);
}

engine::Clip LocalizationManager::GetSound(std::string_view name) {
    engine::Clip clip;
    if (!storage) {
        TooEarly("get the AudioClip", name);
    } else if (!storage->TryGetSoundLang(name, clip) && !storage->TryGetSoundNonLang(name, clip)) {
        Error(fmt::format("Sound [{}] not found!", name));
    }
    return clip;
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
    return IsJson(format) ? ".json" : IsXml(format) ? ".xml" : "";
}

}  // namespace game
