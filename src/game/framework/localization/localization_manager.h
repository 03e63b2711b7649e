#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/framework/localization/localization_storage.h"
#include "game/framework/localization/localization_text.h"

namespace game {

/// Texts and sounds in the player's language.
class LocalizationManager {
public:
    static inline SafeEvent<Language>& OnLanguageLoaded = LocalizationStorage::OnLanguageLoaded;

    /// Without a target, the storage chooses the language.
    static void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
    static void SetLanguage(Language lang);
    static Language GetLanguage();

    /// `defValue` for a key that the table lacks.
    static std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);
    /// None until a table has arrived.
    static Language loaded_text_lang() { return localization_text ? localization_text->loaded_lang : Language::None; }
    /// Starts loading a language's table; the main language's stands in for one that fails.
    static void InitLanguageText(Language lang);

    /// False while the first language is still being fetched.
    static bool HasSounds() { return storage && storage->IsLanguageReady(); }
    static void AddSound(const engine::Clip& clip, bool multilanguage);
    static engine::Clip GetSound(std::string_view name);

    static std::string_view FileExtension(TextFormat format);

private:
    static void ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang);

    static inline std::shared_ptr<LocalizationStorage> storage;
    static inline std::optional<LocalizationText> localization_text;
    static inline Language _wantedTextLang = Language::None;
};

class LanguageAudio {
public:
    static engine::Clip GetSoundByName(std::string_view name) { return LocalizationManager::GetSound(name); }
};

}  // namespace game
