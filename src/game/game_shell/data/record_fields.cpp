/*
 * Turns single JSON fields into plain values, sorting each into accepted, accepted with a mend, or
 * refused by an exception. RecordFile::EachEntry catches such an exception and leaves that entry
 * out. A mend alone also keeps a read from counting as whole, so RecordFile::Read then tries the
 * copy. The loose readers wrap the strict ones and turn their exceptions into mends.
 */
#include "game/game_shell/data/record_fields.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/game_shell/data/record_file.h"

namespace game {

namespace {

using Json = RecordField::Json;

[[noreturn]] void Refuse(const char* key, const Json& value) {
    throw std::runtime_error{fmt::format("its {} holds {}", key, value.dump())};
}

// The pointer leads into `entry` and lives no longer than it. A JSON null counts as found, so the
// readers refuse it instead of using the fallback.
const Json* Find(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? nullptr : &*found;
}

}  // namespace

int RecordField::WholeNumber(const Json& entry, const char* key, int fallback, int least, int most) {
    // The fallback is returned as given, without being held to the limits.
    return Find(entry, key) ? RequiredWholeNumber(entry, key, least, most) : fallback;
}

int RecordField::RequiredWholeNumber(const Json& entry, const char* key, int least, int most) {
    const Json* const value = Find(entry, key);
    if (!value) throw std::runtime_error{fmt::format("it has no {}", key)};
    if (!value->is_number()) Refuse(key, *value);
    const double number = value->get<double>();
    // With limits 0 to 5, 2.7 becomes 2 and 9 becomes 5, each with a mend, while 3.0 passes
    // unchanged. Clamping before the cast keeps the value within int.
    const double whole = std::clamp(std::trunc(number), static_cast<double>(least), static_cast<double>(most));
    if (whole != number) RecordFile::Mend(fmt::format("{} {} is taken as {}", key, value->dump(), whole));
    return static_cast<int>(whole);
}

bool RecordField::Flag(const Json& entry, const char* key, bool fallback) {
    const Json* const value = Find(entry, key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    // Only 0 and 1 pass as numbers; 2 or 0.5 is refused.
    if (!value->is_number() || (value->get<double>() != 0 && value->get<double>() != 1)) Refuse(key, *value);
    RecordFile::Mend(fmt::format("{} {} is taken as {}", key, value->dump(), value->get<double>() == 1));
    return value->get<double>() == 1;
}

float RecordField::Number(const Json& entry, const char* key, float fallback) {
    const Json* const value = Find(entry, key);
    if (!value) return fallback;
    // Tested as a float, since 1e300 is finite as a double but not after narrowing.
    if (!value->is_number() || !std::isfinite(value->get<float>())) Refuse(key, *value);
    return value->get<float>();
}

std::string RecordField::Text(const Json& entry, const char* key, const std::string& fallback) {
    const Json* const value = Find(entry, key);
    if (!value) return fallback;
    if (!value->is_string()) Refuse(key, *value);
    return value->get<std::string>();
}

std::string RecordField::RequiredText(const Json& entry, const char* key) {
    if (!Find(entry, key)) throw std::runtime_error{fmt::format("it has no {}", key)};
    return Text(entry, key);
}

namespace {

template <typename Read>
auto Loosely(const Json& entry, const char* key, decltype(std::declval<Read>()()) fallback, Read read) {
    // Checked before `read`, because Flag would return the fallback for a missing field without
    // recording a mend.
    if (!Find(entry, key)) {
        RecordFile::Mend(fmt::format("it has no {}, which is taken as {}", key, Json(fallback).dump()));
        return fallback;
    }
    try {
        return read();
    } catch (const std::exception& error) {
        RecordFile::Mend(fmt::format("{}, which is taken as {}", error.what(), Json(fallback).dump()));
        return fallback;
    }
}

}  // namespace

bool RecordField::LooseFlag(const Json& entry, const char* key, bool fallback) {
    return Loosely(entry, key, fallback, [&] { return Flag(entry, key, fallback); });
}

int RecordField::LooseWholeNumber(const Json& entry, const char* key, int fallback, int least, int most) {
    // The fallback serves only what is missing or no number: with limits 0 to 5, a stored 9 still
    // becomes 5.
    return Loosely(entry, key, fallback, [&] { return RequiredWholeNumber(entry, key, least, most); });
}

}  // namespace game
