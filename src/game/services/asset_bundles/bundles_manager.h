#pragma once

#include <vector>

#include "game/services/asset_bundles/managed_bundle.h"

namespace engine {
class Scene;
namespace ui {
class Box;
}
}  // namespace engine

namespace game {

enum class ManifestLogic : int32_t { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
    return (static_cast<int32_t>(current) & static_cast<int32_t>(valid)) == static_cast<int32_t>(valid);
}

/// The data asset "AssetBundlesSettings".
struct BundlesSettingsData {
    static constexpr int kLanguageBundle = 0;
    static constexpr int kNonLanguageBundle = 1;

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    int update_manifest_delay = 7;  ///< Days before a fresh manifest is fetched; 0 or less means at every start.
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    std::string global_bundle_storage_alernativePath;  ///< The server to turn to after a network error.
    float stall_timeout = 35;                          ///< Seconds without a byte after which a download is given up.
    std::vector<std::shared_ptr<ManagedBundle>> bundles{
        std::make_shared<ManagedBundle>(PathInfo::InProject(".locale"), /*localized=*/true),
        std::make_shared<ManagedBundle>(PathInfo::InProject("nonlanguage.locale"))};
};

/// The registry of bundles. It does nothing unless the project's settings switch bundle storage on.
class BundlesManager {
public:
    /// Loaded on first use; the defaults when there is no such asset.
    static BundlesSettingsData& settings();

    /// Start-up entry: fetches the manifest, and then has each bundle follow its scenes.
    static void StaticAwake();

    /// Throws for an index outside the list.
    static ManagedBundle& GetBundle(int index) { return *settings().bundles.at(index); }
    /// Null when none has just this postfix.
    static ManagedBundle* GetBundle(const std::string& postfix);
    static int CountBundles() { return static_cast<int>(settings().bundles.size()); }

    static void LoadForNextScene(int bundleIndex, ManagedBundle::Callback completed);
    static void LoadAsync(int bundleIndex, ManagedBundle::Callback completed);

    /// Fetches a fresh manifest, and then reloads the loaded bundles and the scene.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene();
    static void AddReloadBundlesToHiddenMenu(engine::ui::Box& parent);

private:
    static void PrepareLoaders(const LoadManifestBundle::Manifest&);
    static void ZeroSceneUnload(engine::Scene& unloaded);
    /// Preloads the next bundle that wants it; its end calls this again.
    static void PrepareNext(const BundlePtr&);

    static inline int prepareNowIndex = 0;
};

}  // namespace game
