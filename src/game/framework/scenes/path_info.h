#pragma once

#include <string>

#include "game/framework/core/utils.h"
#include "game/framework/localization/language.h"
#include "platform/device/device.h"

namespace platform {
struct BundleVersion;
}

namespace game {

/// Where a file lies, as a resource or at an address: a root and a tail, with platform, version and language between.
struct PathInfo {
    /// The prefix that stands for the project's bundle server.
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
    static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
    static constexpr std::string_view android_unified = "Android";
    static constexpr std::string_view ios_unified = "iOS";
    static constexpr std::string_view separator = "/";

    std::string prefix;
    std::string postfix;

    static PathInfo InProject(std::string postfix) { return {std::string{main_project_folder}, std::move(postfix)}; }

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Empty for a language that ships inside the game, when that is allowed.
    std::string GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const {
        return !IsHttps(lang, allow_local_lang);
    }

    /// For this platform and the project's assets version; without a root, under assets/.
    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_local_lang = true) const;
    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    std::string ToString() const { return Path(Language::None, "", "", ""); }

    static std::string GetPlatformFolderName(platform::OperatingSystem system = Utils::GetTargetPlatform());

    /// Leaves only this version of a bundle in the cache.
    static void ClearOtherCachedVersions(std::string_view bundle, const platform::BundleVersion& version);

    friend bool operator==(const PathInfo&, const PathInfo&) = default;

private:
    std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
    std::string Tail(Language lang) const;
};

}  // namespace game
