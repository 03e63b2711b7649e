/*
 * Turns a locale or a language name into the name that the table gives. The input is first brought
 * to the table's spelling, then compared row by row with the code, the code without its region,
 * and the name. The first row that fits wins, so the order of the rows decides the answer.
 */
#include "platform/device/language_names.h"

#include "engine/core/text.h"

namespace platform {
namespace {

/// A code with a region stands before the bare code that would match it too.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"c", "English"},
    {"posix", "English"},
    {"en", "English"},
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh_tw", "ChineseTraditional"},
    {"zh_hk", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"zh", "Chinese"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

}  // namespace

std::string LanguageNameOf(std::string_view locale) {
    // Cuts off the encoding and the modifier: "pt-BR.UTF-8" becomes "pt_br" here and "pt" below,
    // which finds Portuguese.
    const std::string full =
        engine::ReplaceAll(engine::ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_");
    const std::string bare = full.substr(0, full.find('_'));
    for (const auto& [code, name] : kNames) {
        // The second "zh" row is reached by its name alone: "Chinese" fits no code, while "zh" has
        // already stopped at ChineseSimplified.
        if (code == full || code == bare || engine::EqualsIgnoringCase(name, full)) return std::string(name);
    }
    return "";
}

}  // namespace platform
