#include "game/framework/localization/csv_reader.h"

#include "engine/core/text.h"

namespace game {

using namespace engine;

namespace {

/// At each comma that has an even number of quotes after it, and so stands outside them.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields(1);
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char c : line) {
        quotesAhead -= c == '"';
        if (c == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

CSVReader::Value ToValue(std::string field) {
    field.erase(0, field.find_first_not_of('"'));
    field.erase(field.find_last_not_of('"') + 1);
    std::erase(field, '\\');
    if (const auto whole = ParseNumber<int>(field)) return *whole;
    if (const auto real = ParseNumber<float>(field)) return *real;
    return field;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    // A two-character line end leaves an empty line, which gives no row.
    const std::vector<std::string> lines = Split(ReplaceAll(data, "\r", "\n"), '\n');
    const std::vector<std::string> columns = SplitFields(lines.front());
    std::vector<Row> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> fields = SplitFields(lines[line]);
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) row[columns[i]] = ToValue(fields[i]);
    }
    return rows;
}

}  // namespace game
