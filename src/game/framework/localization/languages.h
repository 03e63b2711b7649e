#pragma once

#include <string>
#include <vector>

#include "game/framework/core/safe_event.h"
#include "game/framework/localization/language.h"

namespace game {

/// Which languages the project offers, which one the device speaks, and which is chosen.
class Languages {
public:
    using Language = game::Language;

    static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

    static SafeEvent<Language>& OnLangChange;

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// Its place among the languages that ship inside the game; -1 for any other.
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

    static void SaveSetting(Language lang);
    static void SetLanguage(Language lang);
    /// Case matters; an unknown name changes nothing.
    static void SetLanguageByName(std::string_view lname);
    static Language GetLanguage();
    static std::string GetLanguageName() { return ToString(GetLanguage()); }
    /// English, if the project offers it.
    static Language GetMainLanguage();
    static Language GetNextLanguage();

    static Language GetSystemLanguage();
    static Language GetOSLanguage();
    /// The saved choice, or else the best match for the device.
    static Language DetectLanguage(bool checkAvailable);
    /// The language that stands in for one that the project lacks.
    static Language GetOverrideLanguage(Language target);
    static bool IsMuslim();
    /// Turns a system's language number into one of ours.
    static Language FinlterNotSupported(int target);
};

}  // namespace game
