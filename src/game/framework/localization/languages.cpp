/*
 * Answers which language to use, from the project settings, the saved preference and the device.
 * DetectLanguage joins the three, while setting and getting the current language are passed on to
 * LocalizationManager, so no current choice is held here.
 */
#include "game/framework/localization/languages.h"

#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/core/utils.h"
#include "game/framework/localization/localization_manager.h"
#include "platform/device/phone_plugins.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Device;
using enum Language;

namespace {

// These two numbers lie in the gap between Vietnamese at 39 and Hindi at 50, so they clash with no
// Language value.
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;

Language LanguageOfPhoneLocale() try {
    return Utils::ToEnum(platform::PhonePlugins::DisplayLanguage(), English);
} catch (const std::exception&) {
    return English;
}

}  // namespace

// A second name for the storage's event, so listeners on either one get the same calls.
SafeEvent<Language>& Languages::OnLangChange = LocalizationStorage::OnLanguageLoaded;

const std::vector<Language>& Languages::available_languages() { return QelSettings::settings().available_languages; }

bool Languages::IsAvailable(Language lang) { return std::ranges::count(available_languages(), lang) > 0; }

int Languages::IndexOfLocalStorage(Language lang) {
    const std::vector<Language>& local = QelSettings::settings().localized_local_storage;
    const auto found = std::ranges::find(local, lang);
    // None gives -1 even if the settings list it.
    return lang == None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

void Languages::SaveSetting(Language lang) {
    platform::Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
}

void Languages::SetLanguage(Language lang) {
    QelDebugExtensions::Log(QelDebug::Localization, "SetLanguage: {}", ToString(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view lname) {
    const auto found = std::ranges::find(available_languages(), lname, ToString<Language>);
    if (found != available_languages().end()) SetLanguage(*found);
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

Language Languages::GetMainLanguage() {
    // The first offered language steps in only when the list has entries but lacks English.
    return IsAvailable(English) || available_languages().empty() ? English : available_languages().front();
}

Language Languages::GetNextLanguage() {
    const std::vector<Language>& available = available_languages();
    const auto current = std::ranges::find(available, GetLanguage());
    if (current == available.end()) return GetLanguage();
    // Wraps round: with English, German and French, French leads back to English. A current
    // language outside the list is returned unchanged above.
    return current + 1 == available.end() ? available.front() : current[1];
}

Language Languages::GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    QelDebugExtensions::Log(QelDebug::Localization, "Device language is {}", ToString(lang));
    return lang;
}

Language Languages::GetOSLanguage() {
    const std::string name = Device::Language();
    // Names such as "ChineseSimplified" match no enumerator and would end up as English below, so
    // the prefix is tested first.
    if (name.starts_with("Chinese")) return Chinese;
    if (name.empty() && Utils::GetTargetPlatform() == platform::OperatingSystem::Android)
        return LanguageOfPhoneLocale();
    return FinlterNotSupported(static_cast<int>(Utils::ToEnum(name, English)));
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const auto saved = static_cast<Language>(platform::Preferences::GetInt(settings_lang_pref));
    // A saved language that the project no longer offers is passed over, whatever checkAvailable
    // says.
    if (saved != None && IsAvailable(saved)) return saved;
    const Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device)) return device;
    // With English and Russian on offer, a Ukrainian device gets Russian through the override, and
    // a Thai one gets English as the main language.
    return IsAvailable(GetOverrideLanguage(device)) ? GetOverrideLanguage(device) : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
    return target == Belarusian || target == Latvian || target == Lithuanian || target == Ukrainian ? Russian : target;
}

bool Languages::IsMuslim() {
    // Goes by the device's language, not by the one chosen in the game.
    const Language lang = GetOSLanguage();
    return lang == Arabic || lang == Indonesian || lang == Turkish || lang == Kazakh;
}

Language Languages::FinlterNotSupported(int target) {
    if (target == kChineseSimplified || target == kChineseTraditional) return Chinese;
    // Catalan is replaced by Spanish here, before any check of what the project offers.
    return static_cast<Language>(target) == Catalan ? Spanish : static_cast<Language>(target);
}

}  // namespace game
