#pragma once

#include <climits>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// Reads the fields of a record's entry as nearly as they can be read: a value that is of the right kind but out of
/// range, or of a kind that says the same thing, is taken with a mend (`RecordFile::Mend`); one that says nothing of
/// the kind throws, so that its entry is left out. A missing field gives the fallback.
class RecordField {
public:
    using Json = nlohmann::ordered_json;

    /// A number without a whole value is taken as its whole part, one out of range as the nearest limit.
    static int WholeNumber(const Json& entry, const char* key, int fallback, int least = INT_MIN, int most = INT_MAX);
    /// As WholeNumber, but throws when it is missing.
    static int RequiredWholeNumber(const Json& entry, const char* key, int least = INT_MIN, int most = INT_MAX);
    /// true or false; also 1 or 0.
    static bool Flag(const Json& entry, const char* key, bool fallback);
    static float Number(const Json& entry, const char* key, float fallback);
    static std::string Text(const Json& entry, const char* key, const std::string& fallback = "");
    /// Throws when it is missing too.
    static std::string RequiredText(const Json& entry, const char* key);

    // For a field that decides nothing of what the player owns: one that is missing or does not read is taken as the
    // fallback, as a mend, and its entry is kept.
    static bool LooseFlag(const Json& entry, const char* key, bool fallback);
    static int LooseWholeNumber(const Json& entry, const char* key, int fallback, int least = INT_MIN,
                                int most = INT_MAX);
};

}  // namespace game
