#pragma once

#include "game/framework/core/enum_names.h"

namespace game {

/// The numbers are stored in the preferences, and the names are part of file paths.
// clang-format off
enum class Language {
    None, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    Hindi = 50, Filipino, Kazakh, Taiwanese,
};
// clang-format on

std::span<const EnumName<Language>> NamesOf(Language);

}  // namespace game
