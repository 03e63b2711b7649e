#include "platform/bundles/bundle_cache.h"

#include "platform/storage/data_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Named by a digest, so that whatever the name holds, it is one harmless part of a path.
fs::path FolderOf(std::string_view bundle) {
    return DataFolder::Path() / "cache" / "bundles" / Sha256(BundleFileName(bundle)).substr(0, 24);
}

}  // namespace

bool BundleCache::Holds(std::string_view bundle, const BundleVersion& version) {
    std::error_code ignored;
    return fs::is_regular_file(FileOf(bundle, version), ignored);
}

fs::path BundleCache::FileOf(std::string_view bundle, const BundleVersion& version) {
    return FolderOf(bundle) / version.ToString();
}

void BundleCache::ClearAllVersions(std::string_view bundle) {
    std::error_code ignored;
    fs::remove_all(FolderOf(bundle), ignored);
}

void BundleCache::ClearOtherVersions(std::string_view bundle, const BundleVersion& kept) {
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(FolderOf(bundle), ignored)) {
        if (file.path() != FileOf(bundle, kept)) fs::remove(file.path(), ignored);
    }
}

}  // namespace platform
