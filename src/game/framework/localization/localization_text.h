#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/core/qel_settings.h"

namespace game {

constexpr bool IsJson(TextFormat format) {
    return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
}
constexpr bool IsXml(TextFormat format) {
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

/// A text among the resources.
struct TextResource {
    std::string text;
};

struct LocalTextData {
    std::string key;
    std::string text;
};

/// All the texts of one language.
struct LocalizationText {
    static constexpr std::string_view empty = "####";

    Language loaded_lang = Language::None;
    std::vector<LocalTextData> data;

    /// The first text with exactly that key; else `defVal`; else, with an error, "####".
    std::string Find(std::string_view key, std::string_view defVal) const;

    /// Nothing for content that holds no table. Only CSV, which has a column for each language, needs `lang_key`.
    static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                    const std::string& lang_key = "");
};

}  // namespace game
