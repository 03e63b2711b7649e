/*
 * Settles the language at start: the player's stored choice, then the device's, then the main one.
 */
#include "game/game_shell/settings/language_choice.h"

#include "game/framework/localization/language_buttons.h"
#include "game/framework/localization/languages.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

void LanguageController::OnChangeLanguage() {
    // The enum's number is stored, so renumbering Language would change what earlier choices mean.
    // The switch itself is not made here.
    Preferences::SetInt(_keyCurrLang, static_cast<int>(Object().Get<LangToggle>()->lang));
}

Language LanguageSwitcher::DetectLanguage() {
    const auto chosen = static_cast<Language>(Preferences::GetInt(LanguageController::_keyCurrLang));
    for (const Language lang : {chosen, Languages::GetSystemLanguage()}) {
        // A choice that is not available is passed over like no choice at all, and the device's
        // language is tried next.
        if (lang != Language::None && Languages::IsAvailable(lang)) return lang;
    }
    return Languages::GetMainLanguage();
}

void LanguageSwitcher::OnStart() { Languages::SetLanguage(DetectLanguage()); }

}  // namespace game
