/*
 * Builds one flat table of settings out of the shipped JSON files at the first lookup, then lets
 * single values in it be replaced. Nested objects become dotted keys in Flatten, and the getters
 * read through Find, which throws for a key that was not shipped. A new value, whether from a
 * file, a text or a single Set, passes through Change, which checks it against the value that it
 * replaces and against the limits. The table is shared by the whole process and has no lock of its
 * own.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/device/language_names.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using Table = std::map<std::string, Json, std::less<>>;

// Walks down the nested objects and gathers the path in `prefix`: {"a": {"b": 1}} puts 1 under
// "a.b". An empty object leaves no entry, and a list is stored whole as one value.
void Flatten(const Json& object, const std::string& prefix, Table& table) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + name + ".", table);
        } else {
            table[prefix + name] = value;
        }
    }
}

// Turns the library's exceptions into SettingsError, so that callers have one type to catch. The
// depth check runs while parsing and throws SettingsError itself, which the catch below lets
// through. It also bounds the recursion in Flatten.
Json ParseJson(std::string_view text) {
    constexpr int kDeepest = 16;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= kDeepest ? true : throw SettingsError{"it is nested too deeply"};
    };
    try {
        return Json::parse(text, limitDepth, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The library's messages start with a bracketed identifier and a space, which this cuts
        // off. Without a space, npos + 1 wraps to 0 and the message stays whole.
        const std::string_view message = error.what();
        throw SettingsError{std::string{message.substr(message.find(' ') + 1)}};
    }
}

Table Parse(std::string_view text) {
    const Json root = ParseJson(text);
    if (!root.is_object()) throw SettingsError{"it holds no JSON object"};
    Table table;
    Flatten(root, "", table);
    return table;
}

Table& Current() {
    static Table settings = [] {
        Table shipped;
        // merge does not overwrite, so a key that two shipped files hold keeps the value of the
        // file listed first.
        for (const std::string& name : engine::Assets::List("settings"))
            shipped.merge(Parse(engine::Assets::Read(name)));
        return shipped;
    }();
    return settings;
}

// The reference is to the live entry, which is how Change writes through it. No entry is added
// here: an unknown key throws.
Json& Find(std::string_view key) {
    const auto found = Current().find(key);
    if (found == Current().end()) throw SettingsError{fmt::format("there is no setting \"{}\"", key)};
    return found->second;
}

using Limits = std::map<std::string, std::pair<double, double>, std::less<>>;

const Limits& LimitsOfNumbers() {
    static const Limits limits = [] {
        Limits read;
        const Json file = Json::parse(engine::Assets::Read("settings_limits.json"));
        for (const auto& [key, range] : file.items()) {
            // Entries that are not lists are passed over, and their keys have no limits.
            if (range.is_array()) read[key] = {range.at(0).get<double>(), range.at(1).get<double>()};
        }
        return read;
    }();
    return limits;
}

// The value must be a number already, since get<double> throws for other types. 3.0 counts as
// whole, 3.5 does not.
bool IsWhole(const Json& value) {
    return value.is_number_integer() || value.get<double>() == std::trunc(value.get<double>());
}

bool Fits(const Json& value, const Json& setting) {
    if (setting.is_number()) {
        // The bound keeps whole numbers within what GetInt can return. It is symmetric, so
        // -2147483648 is refused although an int could hold it.
        return value.is_number() && std::abs(value.get<double>()) <= INT32_MAX &&
               (!setting.is_number_integer() || IsWhole(value));
    }
    if (!value.is_array() || !setting.is_array()) return value.type() == setting.type();
    // A list that ships empty is one of texts.
    const Json example = setting.empty() ? Json("") : setting.front();
    // Each item is held against the one example, so a list of numbers refuses a text anywhere in
    // it. An empty list has no item to fail and fits any list.
    return std::ranges::all_of(value, [&](const Json& item) { return Fits(item, example); });
}

/// A text setting that takes only some texts: why this value is not among them, or nothing.
std::optional<std::string> RefusedText(std::string_view key, const Json& value) {
    // Keys other than this one pass at once. Here an empty text passes as well, while a value that
    // is no text is refused with its JSON form in the message.
    if (key != "device.language" ||
        (value.is_string() && (value.get<std::string>().empty() || !LanguageNameOf(value.get<std::string>()).empty())))
        return std::nullopt;
    return fmt::format("the setting \"{}\" needs a language that the game knows, such as \"en\" or \"Russian\", not {}",
                       key, value.dump());
}

// The assignment comes last, so a refused value leaves the old one in place. Fits has to run
// before the limits, because reading a text as a double would throw the library's exception
// instead of SettingsError.
void Change(std::string_view key, Json value) {
    Json& setting = Find(key);
    if (const std::optional<std::string> refused = RefusedText(key, value)) throw SettingsError{*refused};
    if (!Fits(value, setting)) {
        throw SettingsError{fmt::format("the setting \"{}\" needs a value like {}", key, setting.dump())};
    }
    const auto limits = LimitsOfNumbers().find(key);
    if (limits != LimitsOfNumbers().end()) {
        const auto [least, most] = limits->second;
        // Both ends are allowed: with limits of 0 and 10, 10 is taken and 10.5 refused.
        if (value.get<double>() < least || value.get<double>() > most) {
            throw SettingsError{fmt::format("the setting \"{}\" must be from {} to {}", key, least, most)};
        }
    }
    setting = std::move(value);
}

}  // namespace

std::filesystem::path Settings::PlayerFile() { return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json"; }

std::vector<std::string> Settings::ApplyFile(const std::filesystem::path& file) {
    std::vector<std::string> setAside;
    Table table;
    try {
        const std::optional<std::string> text = engine::ReadFile(file);
        if (!text) throw SettingsError{"it cannot be read"};
        table = Parse(*text);
    } catch (const SettingsError& error) {
        engine::Log::Warning("The settings file {} is set aside whole, and every default kept: {}", file.string(),
                             error.what());
        // The table is still empty after a failure here, so the loop below has nothing to apply.
        setAside.push_back(file.string());
    }
    for (auto& [key, value] : table) {
        // The catch sits inside the loop so that one bad entry costs only itself and the others
        // are still applied.
        try {
            Change(key, std::move(value));
        } catch (const SettingsError& error) {
            engine::Log::Warning("The settings file {} has {} set aside, and its default kept: {}", file.string(), key,
                                 error.what());
            setAside.push_back(key);
        }
    }
    return setAside;
}

void Settings::ApplyText(std::string_view json) {
    for (auto& [key, value] : Parse(json)) Change(key, std::move(value));
}

void Settings::Set(std::string_view key, std::string_view value) {
    // For a text setting 12 becomes the text "12", for others the number 12. Input that is not
    // JSON gives a discarded value instead of an exception, and its type matches no setting, so
    // Fits refuses it.
    Change(key, Find(key).is_string() ? Json(value) : Json::parse(value, nullptr, /*allow_exceptions=*/false));
}

bool Settings::GetBool(std::string_view key) { return Find(key).get<bool>(); }

int Settings::GetInt(std::string_view key) { return Find(key).get<int>(); }

float Settings::GetFloat(std::string_view key) { return Find(key).get<float>(); }

std::string Settings::GetString(std::string_view key) { return Find(key).get<std::string>(); }

// The reference stays valid because entries are never erased, but a later Change of the same key
// alters what it shows.
const Json& Settings::Get(std::string_view key) { return Find(key); }

}  // namespace platform
