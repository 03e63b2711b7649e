/*
 * Turns the content of a text file into a table of keys and texts, and looks texts up in it.
 * `TryParse` picks the parser by format, and a parser gives either a whole table or nothing, so a
 * caller never sees half of one. `loaded_lang` is still None in a parsed table.
 */
#include "game/framework/localization/localization_text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "game/framework/core/qel_debug.h"
#include "game/framework/localization/csv_reader.h"

namespace game {
namespace {

using Table = std::optional<LocalizationText>;

Table ParseJson(std::string_view content) try {
    const auto root = nlohmann::json::parse(content);
    if (!root.at("data").is_array()) return std::nullopt;
    LocalizationText table;
    // An absent field becomes an empty string, but one of another type throws, and the handler
    // below then rejects the whole table.
    for (const auto& entry : root.at("data")) table.data.push_back({entry.value("key", ""), entry.value("text", "")});
    return table;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

Table ParseXml(std::string_view content) {
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size())) return std::nullopt;
    const pugi::xml_node data = document.child("LocalizationText").child("data");
    if (!data) return std::nullopt;
    LocalizationText table;
    for (const pugi::xml_node entry : data.children("LocalTextData")) {
        // A missing child gives an empty string; elements with other names are passed over.
        table.data.push_back({entry.child_value("key"), entry.child_value("text")});
    }
    return table;
}

std::string AsText(const CSVReader::Value& value) {
    return std::string{engine::Trim(std::visit([](const auto& held) { return fmt::to_string(held); }, value))};
}

Table ParseCsv(std::string_view content, const std::string& lang_key) {
    LocalizationText table;
    for (const CSVReader::Row& row : CSVReader::Read(content)) {
        // One row without either column discards the rows already read.
        if (!row.contains("Keys") || !row.contains(lang_key)) return std::nullopt;
        table.data.push_back({AsText(row.at("Keys")), AsText(row.at(lang_key))});
    }
    // CSV with no rows counts as a failure, whereas an empty JSON array gives an empty table.
    return table.data.empty() ? std::nullopt : Table{table};
}

}  // namespace

std::string LocalizationText::Find(std::string_view key, std::string_view defVal) const {
    // A linear scan, so the first of two equal keys wins. A text that is present but empty is
    // returned as it is, without `defVal`.
    const auto found = std::ranges::find(data, key, &LocalTextData::key);
    if (found != data.end()) return found->text;
    if (!defVal.empty()) return std::string{defVal};
    QelDebugExtensions::Error(QelDebug::Localization, fmt::format("Text with key '{}'  does not exist .", key));
    return std::string{empty};
}

Table LocalizationText::TryParse(std::string_view content, TextFormat format, const std::string& lang_key) {
    if (IsJson(format)) return ParseJson(content);
    if (IsXml(format)) return ParseXml(content);
    return format == TextFormat::Obsolete ? ParseCsv(content, lang_key) : std::nullopt;
}

}  // namespace game
