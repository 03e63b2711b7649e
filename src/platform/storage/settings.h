#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A setting that does not exist, or a value that does not fit it. The message is for the player.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How the game is set up. The files in assets/settings/ say which settings there are, and give each its type and
/// default; nested objects make dotted keys, so {"relay": {"address": ""}} is `relay.address`.
/// assets/settings_limits.json gives the least and the most of the numbers that have limits; a whole number setting
/// takes only whole numbers.
class Settings {
public:
    /// The file that the player may write to change the defaults.
    static std::filesystem::path PlayerFile();

    /// Changes the settings that a file of the same form names, and keeps the defaults of the entries that it does not
    /// know or that do not fit, each logged with a warning. Answers what was set aside: entries by key, and the file by
    /// its path when it does not read as a whole.
    static std::vector<std::string> ApplyFile(const std::filesystem::path& file);
    /// Takes all or nothing: throws for any entry that does not fit.
    static void ApplyText(std::string_view json);
    /// The value is read as the setting's type demands: text as it stands, anything else as JSON.
    static void Set(std::string_view key, std::string_view value);

    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    static const nlohmann::json& Get(std::string_view key);
};

}  // namespace platform
