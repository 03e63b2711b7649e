/*
 * Joins the bundles configured in the manager's settings with those that a manifest adds, and
 * searches both by name. ReadMainManifest supplies the added ones, so it has to run before a
 * lookup can find them.
 */
#include "game/game_shell/loading/asset_bundle_loader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/managed_bundle.h"

namespace game {

using namespace engine;

namespace {

// Hands the bundle back so that the caller starts the load only after the callback is in place. A
// failed load arrives as a null bundle and is passed on as a null asset.
ManagedBundle& Expect(ManagedBundle& bundle, std::string assetName, AssetBundleLoader::AssetCallback result) {
    return bundle.OnNextLoad([=](const BundlePtr& loaded) { result(loaded ? loaded->Find(assetName) : nullptr); });
}

}  // namespace

void AssetBundleLoader::ReadMainManifest(const platform::BundleManifest* manifest) {
    if (!manifest) return Log::Error("Main manifest failed to load");
    allBundles.clear();
    for (const auto& entry : manifest->bundles) {
        allBundles.push_back(entry.name);
        // A bundle that the manager knows already gets no second wrapper, though its name is still
        // listed.
        if (BundlesManager::GetBundle(entry.name)) continue;
        extendedBundles.push_back(std::make_shared<ManagedBundle>(PathInfo::InProject(entry.name)));
        extendedBundles.back()->SetHash(entry.version);
    }
}

ManagedBundle* AssetBundleLoader::GetBundle(std::string_view bundleName) {
    for (const auto* list : {&BundlesManager::settings().bundles, &extendedBundles}) {
        for (const std::shared_ptr<ManagedBundle>& bundle : *list) {
            // A part of the path is enough: "car" also matches "cars_red". Configured bundles are
            // searched first and so win.
            if (bundle->path.postfix.find(bundleName) != std::string::npos) return bundle.get();
        }
    }
    return nullptr;
}

void AssetBundleLoader::UnloadBundle(std::string_view name) {
    if (ManagedBundle* bundle = GetBundle(ToLower(name))) bundle->Unload();
}

void AssetBundleLoader::GetAssetForNextScene(ManagedBundle& bundle, std::string assetName, AssetCallback result) {
    if (bundle.isLoaded()) return result(bundle.TryLoadAsset(assetName));
    Expect(bundle, std::move(assetName), std::move(result)).LoadForNextScene();
}

void AssetBundleLoader::GetAssetAsync(ManagedBundle& bundle, std::string assetName, AssetCallback loadedRequest) {
    Expect(bundle, std::move(assetName), std::move(loadedRequest)).LoadAsync();
}

}  // namespace game
