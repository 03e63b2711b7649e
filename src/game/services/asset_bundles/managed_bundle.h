#pragma once

#include "engine/ui/sprite.h"
#include "game/framework/scenes/path_info.h"
#include "game/services/asset_bundles/load_asset_bundle.h"

namespace game {

/// One configured bundle: where it lies, which scenes need it, and whether it is in memory. As a scene offer it comes
/// and goes with those scenes. It must be owned by a shared_ptr.
class ManagedBundle : public engine::Tracked, public ISceneOffer, public std::enable_shared_from_this<ManagedBundle> {
public:
    using Callback = LoadAssetBundle::Callback;

    /// The version folder that stands for the project's assets version.
    static constexpr const char* kGlobalVersionFolder = "gvf";

    explicit ManagedBundle(PathInfo path, bool localized = false) : path(std::move(path)), localized(localized) {}

    // Set by the settings.
    PathInfo path;
    bool localized;  ///< The file's name begins with a language's.
    std::string versionFolder = kGlobalVersionFolder;
    int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
    SceneNames dependentScenesArray;
    bool dependentAllScenes = false;
    bool awakePrepare = false;  ///< Loaded in the background after the initial scene.
    bool unloadOnOtherScenes = false;

    bool isLoaded() const { return bundle != nullptr; }
    const BundlePtr& loadedBundle() const { return bundle; }
    float progress() const { return loader ? loader->progress() : isLoaded() ? 1 : 0; }
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == INT32_MAX; }
    std::string name() const;
    std::string GetURL(Language lang) const;
    /// Its address, in the current language if it has one.
    std::string ToString() const;
    bool IsGlobalVersionFolder() const { return versionFolder == kGlobalVersionFolder; }
    bool operator==(const ManagedBundle& other) const { return path == other.path; }

    /// Called when the next load ends, with null after a failure.
    ManagedBundle& OnNextLoad(Callback callback);
    ManagedBundle& OnComplete(Callback callback) { return OnNextLoad(std::move(callback)); }
    ManagedBundle& UnsubscribeNextLoad(const Callback& callback);
    ManagedBundle& Unsubscripted(const Callback& callback) { return UnsubscribeNextLoad(callback); }
    /// Called after every load that succeeds.
    ManagedBundle& OnEachLoad(Callback callback);
    ManagedBundle& WaitNetworkReachable(bool wait_connection);
    ManagedBundle& AllowUpdateApp(bool allow);
    /// Holds only until the next call that prepares the loader.
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& AllowRestartAfterError(bool allow) {
        return AllowRestartAfterError(allow ? LoadAssetBundle::kDefaultAttempts : 0);
    }
    ManagedBundle& SetHash(platform::BundleVersion hash);
    ManagedBundle& SetHash(const platform::BundleManifest& manifest);
    ManagedBundle& SetTargetLang(Language target);

    platform::BundleVersion GetHash() { return PrepareLoader().GetHash(); }
    bool IsCached() { return PrepareLoader().IsCached(); }
    bool IsCached(Language target, platform::BundleVersion hash) const;
    bool IsNeedPrepareLoad();
    std::shared_ptr<ILoadable> GetLoader() { return PrepareLoader().shared_from_this(); }

    void LoadForNextScene();
    void LoadAsync();
    void LoadOnZeroScene();
    /// What was made from its assets lives on for as long as somebody holds it.
    void Unload();
    void AbortLoad();
    void Dispose();
    /// Follows its scenes from now on, and loads if it is needed already.
    void InitDependentLogic();

    /// The bytes of an asset; null when the bundle is not loaded or lacks it.
    const std::string* TryLoadAsset(std::string_view assetName) const {
        return bundle ? bundle->Find(assetName) : nullptr;
    }
    engine::ui::SpritePtr TryLoadSprite(const std::string& assetName) const;

    bool IsEmpty() const override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() const override { return true; }
    int priority() const override { return 500; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return dependentScenesArray; }
    std::string OfferScene() const override { return name(); }

private:
    LoadAssetBundle& PrepareLoader(const std::string& url = "");
    void InitHash();
    void TakeFromManifest(const LoadManifestBundle::Manifest& manifest);
    /// False when the bundle is in memory already; the listeners have it then.
    bool PrepareLoadAction();
    void OnBundleLoaded(const BundlePtr& loaded);

    BundlePtr bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    engine::Event<const BundlePtr&> eachLoad;
};

}  // namespace game
