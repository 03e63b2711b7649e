#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct BundleManifest;
}

namespace game {

class ManagedBundle;

/// Reaches assets by the name of their bundle, also in bundles that only the server's manifest lists.
class AssetBundleLoader {
public:
    /// Gets the asset's bytes, or null when the bundle lacks it or could not be loaded.
    using AssetCallback = std::function<void(const std::string* asset)>;

    static inline std::vector<std::shared_ptr<ManagedBundle>> extendedBundles;
    static inline std::vector<std::string> allBundles;

    /// Run at start-up, before the splash; the manifest fills the loader later.
    static void Init() {}

    static void ReadMainManifest(const platform::BundleManifest* manifest);
    /// The first whose name contains `bundleName`; null when there is none.
    static ManagedBundle* GetBundle(std::string_view bundleName);
    static void UnloadBundle(std::string_view name);

    /// At once when the bundle is loaded, else during the next scene transition.
    static void GetAssetForNextScene(ManagedBundle& bundle, std::string assetName, AssetCallback result);
    static void GetAssetAsync(ManagedBundle& bundle, std::string assetName, AssetCallback loadedRequest);
};

}  // namespace game
