#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Numbers and texts by key that outlive the run. All that one frame changes is stored together, or not at all, at
/// the end of that frame. A key that holds another type than the one asked for gives the fallback.
///
/// Until it is opened it works in memory only.
class Preferences {
public:
    /// A damaged file is set aside, with a warning, and a new one is begun. Throws when none can be made.
    static void Open(const std::filesystem::path& file);
    /// Saves, closes and forgets.
    static void Close();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void RemoveAll();

    /// Stores the changes now. When that fails it is logged once, and they are tried again with each frame.
    static void Save();
};

}  // namespace platform
