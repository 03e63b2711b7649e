#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/bundles/bundle_manifest.h"
#include "platform/web/web_request.h"

namespace platform {

using BundlePtr = std::shared_ptr<const AssetBundle>;

struct BundleDownload {
    std::string url;
    BundleVersion version;
    std::string digest;  ///< The SHA-256 that the file must have; empty when none is known.
    float timeout = 0;   ///< Seconds.
};

/// The loading of one bundle, beside the game. A file that is damaged or has the wrong digest gives no bundle and is
/// never left in the cache.
class BundleLoad {
public:
    explicit BundleLoad(const std::filesystem::path& file);
    /// From the cache when that holds the version; otherwise from the web, into the cache.
    explicit BundleLoad(BundleDownload download);

    /// At once. Null when the file is missing or no bundle.
    static BundlePtr ReadNow(const std::filesystem::path& file);

    /// Also takes the next step, so ask every frame.
    bool IsDone();
    float Progress() const;
    /// Null until done, and after a failure.
    const BundlePtr& Bundle() const { return _bundle; }
    /// Null when nothing had to be downloaded.
    const WebRequest* Request() const { return _request.get(); }

private:
    void StartRequest();

    std::optional<BundleDownload> _download;
    std::unique_ptr<WebRequest> _request;
    std::future<BundlePtr> _unpacking;  ///< After `_request`, whose body it may be reading.
    BundlePtr _bundle;
    bool _isDone = false;
};

}  // namespace platform
