#include "platform/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using Table = std::map<std::string, Json, std::less<>>;

void Flatten(const Json& object, const std::string& prefix, Table& table) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + name + ".", table);
        } else {
            table[prefix + name] = value;
        }
    }
}

Json ParseJson(std::string_view text) {
    constexpr int kDeepest = 16;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= kDeepest ? true : throw SettingsError{"it is nested too deeply"};
    };
    try {
        return Json::parse(text, limitDepth, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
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
        for (const std::string& name : engine::Assets::List("settings"))
            shipped.merge(Parse(engine::Assets::Read(name)));
        return shipped;
    }();
    return settings;
}

Json& Find(std::string_view key) {
    const auto found = Current().find(key);
    if (found == Current().end()) throw SettingsError{fmt::format("there is no setting \"{}\"", key)};
    return found->second;
}

bool Fits(const Json& value, const Json& setting) {
    if (setting.is_number()) return value.is_number() && std::abs(value.get<double>()) <= INT32_MAX;
    if (!value.is_array() || !setting.is_array()) return value.type() == setting.type();
    // A list that ships empty is one of texts.
    const Json example = setting.empty() ? Json("") : setting.front();
    return std::ranges::all_of(value, [&](const Json& item) { return Fits(item, example); });
}

void Change(std::string_view key, Json value) {
    Json& setting = Find(key);
    if (!Fits(value, setting)) {
        throw SettingsError{fmt::format("the setting \"{}\" needs a value like {}", key, setting.dump())};
    }
    setting = std::move(value);
}

}  // namespace

std::filesystem::path Settings::PlayerFile() { return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json"; }

void Settings::ApplyFile(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = engine::ReadFile(file);
        if (!text) throw SettingsError{"it cannot be read"};
        ApplyText(*text);
    } catch (const SettingsError& error) {
        throw SettingsError{fmt::format("the settings file {}: {}", file.string(), error.what())};
    }
}

void Settings::ApplyText(std::string_view json) {
    for (auto& [key, value] : Parse(json)) Change(key, std::move(value));
}

void Settings::Set(std::string_view key, std::string_view value) {
    Change(key, Find(key).is_string() ? Json(value) : Json::parse(value, nullptr, /*allow_exceptions=*/false));
}

bool Settings::GetBool(std::string_view key) { return Find(key).get<bool>(); }

int Settings::GetInt(std::string_view key) { return Find(key).get<int>(); }

float Settings::GetFloat(std::string_view key) { return Find(key).get<float>(); }

std::string Settings::GetString(std::string_view key) { return Find(key).get<std::string>(); }

const Json& Settings::Get(std::string_view key) { return Find(key); }

}  // namespace platform
