/*
 * Builds the path of a file from a root, optional folders and a tail. `GetRoot` makes the main
 * choice: nothing for a language stored locally, the project's bundle storage for the main prefix,
 * or else the prefix itself. The path and https queries build on that root, so they agree on where
 * a file lies. Roots are joined as they stand and must bring their own closing slash.
 */
#include "game/framework/scenes/path_info.h"

#include "engine/core/assets.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/localization/languages.h"
#include "platform/bundles/bundle_cache.h"

namespace game {
namespace {

// An empty name adds no slash, so callers leave a level out by passing "".
std::string AsFolder(const std::string& name) { return name.empty() ? name : name + std::string{PathInfo::separator}; }

/// What follows the last "/" but one.
std::string LastFolder(const std::string& root) {
    const size_t last = root.rfind('/');
    // "a/b/c/" gives "c/" and "a/b/c" gives "b/c"; with fewer than two slashes the root comes back
    // whole. The test for 0 keeps `last - 1` from wrapping round to a search of the full string.
    const size_t before = last == root.npos || last == 0 ? root.npos : root.rfind('/', last - 1);
    return before == root.npos ? root : root.substr(before + 1);
}

}  // namespace

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && Languages::IsLocalStorage(lang)) return "";
    return IsUnique() ? prefix : QelSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, engine::Assets::Folder(), GetPlatformFolderName(),
                QelSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang);
    // A local path has no version folder: "assets", "AndroidBundles" and "ui" give
    // "assets/AndroidBundles/ui".
    if (root.empty()) return AsFolder(local_root) + AsFolder(platform) + Tail(lang);
    return root + AsFolder(platform) + AsFolder(version) + Tail(lang);
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + Tail(lang);
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    const bool local = force_local || (allow_local_lang && Languages::IsLocalStorage(lang));
    // Asked for with false, because a local language would otherwise get an empty root and leave
    // no folder to take.
    const std::string root = GetRoot(lang, false);
    return local ? LastFolder(root) : root;
}

std::string PathInfo::Tail(Language lang) const {
    // No separator follows the language, so the postfix has to supply one if it is needed.
    return lang == Language::None ? postfix : engine::ToLower(game::ToString(lang)) + postfix;
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, const platform::BundleVersion& version) {
    platform::BundleCache::ClearOtherVersions(bundle, version);
}

std::string PathInfo::GetPlatformFolderName(platform::OperatingSystem system) {
    const auto name = [system]() -> std::string_view {
        switch (system) {
            case platform::OperatingSystem::MacOS: return osx_standalone_unified;
            case platform::OperatingSystem::Windows: return windows_standalone_unified;
            case platform::OperatingSystem::IOS: return ios_unified;
            case platform::OperatingSystem::Android: return android_unified;
            default: return "Linux";
        }
    };
    // Gives "AndroidBundles", for example; a system not listed above ends as "LinuxBundles".
    return std::string{name()} + std::string{postfix_bundles};
}

}  // namespace game
