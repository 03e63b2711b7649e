/*
 * Supplies the table that pairs each Language value with its name, for conversions in both
 * directions.
 */
#include "game/framework/localization/language.h"

namespace game {

// The argument only selects the overload by its type; its value is ignored. The pairs are written
// out because the numbers jump from 39 to 50, so a value cannot serve as an index. A new
// enumerator needs a row here too. The array is static, so the returned span stays valid after the
// call.
std::span<const EnumName<Language>> NamesOf(Language) {
    using enum Language;
    // clang-format off
    static constexpr EnumName<Language> kNames[]{
        {None, "None"}, {Arabic, "Arabic"}, {Basque, "Basque"}, {Belarusian, "Belarusian"},
        {Bulgarian, "Bulgarian"}, {Catalan, "Catalan"}, {Chinese, "Chinese"}, {Czech, "Czech"},
        {Danish, "Danish"}, {Dutch, "Dutch"}, {English, "English"}, {Estonian, "Estonian"},
        {Faroese, "Faroese"}, {Finnish, "Finnish"}, {French, "French"}, {German, "German"},
        {Greek, "Greek"}, {Hebrew, "Hebrew"}, {Hungarian, "Hungarian"}, {Icelandic, "Icelandic"},
        {Indonesian, "Indonesian"}, {Italian, "Italian"}, {Japanese, "Japanese"}, {Korean, "Korean"},
        {Latvian, "Latvian"}, {Lithuanian, "Lithuanian"}, {Norwegian, "Norwegian"}, {Polish, "Polish"},
        {Portuguese, "Portuguese"}, {Romanian, "Romanian"}, {Russian, "Russian"}, {SerboCroatian, "SerboCroatian"},
        {Slovak, "Slovak"}, {Slovenian, "Slovenian"}, {Spanish, "Spanish"}, {Swedish, "Swedish"},
        {Thai, "Thai"}, {Turkish, "Turkish"}, {Ukrainian, "Ukrainian"}, {Vietnamese, "Vietnamese"},
        {Hindi, "Hindi"}, {Filipino, "Filipino"}, {Kazakh, "Kazakh"}, {Taiwanese, "Taiwanese"},
    };
    // clang-format on
    return kNames;
}

}  // namespace game
