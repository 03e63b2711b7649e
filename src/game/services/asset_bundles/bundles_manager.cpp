#include "game/services/asset_bundles/bundles_manager.h"

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/canvas_constructor.h"
#include "game/services/asset_bundles/main_manifest.h"

namespace game {

using namespace engine;

BundlesSettingsData& BundlesManager::settings() {
    static const std::shared_ptr<BundlesSettingsData> data = [] {
        auto asset = Resources::Load<BundlesSettingsData>("AssetBundlesSettings");
        if (!asset) asset = std::make_shared<BundlesSettingsData>();
        QelDebugExtensions::SetEnabled(QelDebug::AssetBundles, asset->debug_mode);
        if (QelSettings::AllowedAssetBundles())
            platform::Device::DependOn(QelSettings::settings().global_bundle_storage_path);
        return asset;
    }();
    return *data;
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done();
    if (QelSettings::AllowedAssetBundles()) MainManifest::GetManifest(PrepareLoaders);
}

ManagedBundle* BundlesManager::GetBundle(const std::string& postfix) {
    const auto& bundles = settings().bundles;
    const auto found = std::ranges::find(bundles, postfix, [](const auto& bundle) { return bundle->path.postfix; });
    return found == bundles.end() ? nullptr : found->get();
}

void BundlesManager::LoadForNextScene(int bundleIndex, ManagedBundle::Callback completed) {
    GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int bundleIndex, ManagedBundle::Callback completed) {
    GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(MainManifest::UpdateAvailableLanguagesList, /*force_up_version=*/true);
    MainManifest::GetManifest([](const MainManifest::Manifest& manifest) {
        if (manifest) ReloadAllBundlesAndScene();
    });
}

void BundlesManager::ReloadAllBundlesAndScene() {
    for (const auto& bundle : settings().bundles) {
        if (!bundle->isLoaded()) continue;
        const bool forAllScenes = std::exchange(bundle->dependentAllScenes, false);  // Unloading it is no mistake now.
        bundle->Dispose();
        bundle->dependentAllScenes = forAllScenes;
        bundle->LoadForNextScene();
    }
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void BundlesManager::AddReloadBundlesToHiddenMenu(ui::Box& parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", UpdateAndReloadAllBundles);
}

void BundlesManager::PrepareLoaders(const LoadManifestBundle::Manifest&) {
    for (const auto& bundle : settings().bundles) bundle->InitDependentLogic();
    World::OnSceneUnloaded.Add(ZeroSceneUnload);
}

void BundlesManager::ZeroSceneUnload(Scene& unloaded) {
    if (unloaded.BuildIndex() != 0) return;
    World::OnSceneUnloaded.Remove(ZeroSceneUnload);
    PrepareNext(nullptr);
}

void BundlesManager::PrepareNext(const BundlePtr&) {
    while (prepareNowIndex < CountBundles()) {
        const int index = prepareNowIndex++;
        if (GetBundle(index).IsNeedPrepareLoad()) return LoadAsync(index, PrepareNext);
    }
}

}  // namespace game
