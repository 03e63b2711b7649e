#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bundles/bundle_manifest.h"

namespace platform {

/// Downloaded bundles, kept on disk by file name and version. A bundle may be named by its path or its address: only
/// the last part counts, and no name can lead out of the cache's folder.
class BundleCache {
public:
    static bool Holds(std::string_view bundle, const BundleVersion& version);
    static std::filesystem::path FileOf(std::string_view bundle, const BundleVersion& version);

    static void ClearAllVersions(std::string_view bundle);
    static void ClearOtherVersions(std::string_view bundle, const BundleVersion& kept);
};

}  // namespace platform
