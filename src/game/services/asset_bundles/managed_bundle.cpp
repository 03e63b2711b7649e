/*
 * Takes one bundle from its configured address into memory and out again. Options and loads share
 * a single loader that PrepareLoader makes on first use, so what is set beforehand applies to the
 * load that follows. A load passes PrepareLoadAction and then a start call of the loader; success
 * ends in OnBundleLoaded, which keeps the bundle, drops the loader and raises the per-load event.
 * After a failure the loader stays and the next load resets it. Scene changes come in through
 * TryShow.
 */
#include "game/services/asset_bundles/managed_bundle.h"

#include "engine/core/assets.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/localization/languages.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/services/app_store/const_settings.h"
#include "game/services/app_store/texture_2d_utils.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/main_manifest.h"
#include "platform/bundles/bundle_cache.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

using Debug = QelDebugExtensions;
using enum QelDebug;

// Decides where the loader's version comes from: the manifest entry when the flag is set, the
// version folder otherwise.
bool ChecksHashVersion() {
    return HasState(BundlesManager::settings().manifest_state, ManifestLogic::CheckHashVersion);
}

}  // namespace

std::string ManagedBundle::name() const {
    // The loader's address wins, because SetTargetLang may have pointed it at another language
    // than the current one.
    if (loader) return std::filesystem::path(loader->bundle_url()).filename();
    if (localized) return Languages::GetLanguageName() + path.postfix;
    const std::size_t slash = path.postfix.rfind('/');
    return path.postfix.substr(slash == std::string::npos ? 0 : slash);
}

std::string ManagedBundle::GetURL(Language lang) const {
    return IsGlobalVersionFolder()
               ? path.Path(lang)
               : path.Path(lang, Assets::Folder(), PathInfo::GetPlatformFolderName(), versionFolder);
}

std::string ManagedBundle::ToString() const { return GetURL(localized ? Languages::GetLanguage() : Language::None); }

ManagedBundle& ManagedBundle::OnNextLoad(Callback callback) {
    PrepareLoader().OnComplete(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Callback& callback) {
    // Without a loader there is nothing to unsubscribe from, so none is made for it.
    if (loader) loader->OnLoadDone.Remove(callback);
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Callback callback) {
    // Kept in this object and not in the loader, so the subscription survives the loader being
    // dropped after a load.
    eachLoad.Add(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait_connection) {
    PrepareLoader().SetWaitNetworkReachable(wait_connection);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    PrepareLoader().AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    PrepareLoader().AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(BundleVersion hash) {
    PrepareLoader().SetHash(hash);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const BundleManifest& manifest) {
    // A bundle the manifest does not list keeps the hash it has.
    const BundleManifest::Entry* entry = manifest.Find(name());
    return entry ? SetHash(entry->version) : *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language target) {
    // A running load is aborted first, so the new address goes to a fresh loader. An idle loader
    // is kept and only re-addressed.
    if (loader && loader->IsRunning()) AbortLoad();
    PrepareLoader(GetURL(target));
    return *this;
}

bool ManagedBundle::IsCached(Language target, BundleVersion hash) const {
    // Asks the cache directly; unlike the overload without arguments it neither needs nor creates
    // a loader.
    return BundleCache::Holds(GetURL(target), hash);
}

bool ManagedBundle::IsNeedPrepareLoad() {
    // Bundles for all scenes are left out because InitDependentLogic loads them itself.
    if (!awakePrepare || isLoaded() || dependentAllScenes) return false;
    // A bundle that stays in memory, or has no scenes, is worth loading ahead even when cached.
    // One that leaves with its scenes is fetched early only to fill the cache.
    return !unloadOnOtherScenes || dependentScenesArray.empty() || !IsCached();
}

// An empty `url` keeps the address of an existing loader and gives a new one the address from
// ToString.
LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        InitHash();
    } else if (!url.empty()) {
        loader->SetURL(url);
        // The version and digest belong to the old address, so they are looked up again.
        InitHash();
    }
    // Written on every call, which is why an attempt count set from outside does not last.
    return loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

void ManagedBundle::InitHash() {
    if (!ChecksHashVersion()) {
        IsGlobalVersionFolder() ? loader->SetGlobalVersion()
                                : loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
    // Asked for in both modes, since the digest comes from the manifest even when the version does
    // not.
    MainManifest::GetManifest({this, &ManagedBundle::TakeFromManifest});
}

void ManagedBundle::TakeFromManifest(const LoadManifestBundle::Manifest& manifest) {
    // The answer may come later, when the load has ended and the loader is gone; the manifest
    // itself may also be null.
    const BundleManifest::Entry* entry = manifest && loader ? manifest->Find(name()) : nullptr;
    if (!entry) return;
    loader->SetDigest(entry->digest);
    if (ChecksHashVersion()) loader->SetHash(entry->version);
}

bool ManagedBundle::PrepareLoadAction() {
    // The names are compared because a localized bundle in memory may be in another language than
    // the one wanted now; then the load goes ahead.
    if (bundle && BundleFileName(bundle->name) == BundleFileName(name())) {
        Debug::Log(AssetBundles, "Already loaded bundle: {}", name());
        // The member is cleared before the listeners run, so one that calls back in gets a new
        // loader and not the one about to be disposed.
        if (const auto unneeded = std::exchange(loader, nullptr)) {
            unneeded->OnLoadDone.Raise(bundle);
            unneeded->Dispose();
        }
        return false;
    }
    if (loader && loader->isDone()) loader->Reset();  // It failed, and may try again.
    // This also creates the loader if there is none, so callers may use `loader` once true is
    // returned.
    OnNextLoad({this, &ManagedBundle::OnBundleLoaded});
    return true;
}

void ManagedBundle::LoadForNextScene() {
    Debug::Log(AssetBundles, "State: {}", loader && loader->isDone());
    if (!PrepareLoadAction()) return;
    Debug::Log(AssetBundles, "Init load for next scene bundle: {}", name());
    loader->LoadForNextScene();
}

void ManagedBundle::LoadAsync() {
    if (!PrepareLoadAction()) return;
    Debug::Log(AssetBundles, "Init Async load bundle: {}", name());
    loader->LoadAsync();
}

void ManagedBundle::LoadOnZeroScene() {
    if (!PrepareLoadAction()) return;
    Debug::Log(AssetBundles, "Init Zero scene load bundle: {}", name());
    std::shared_ptr(loader)->LoadOnZeroScene();  // A load that fails at once may replace `loader`.
}

void ManagedBundle::OnBundleLoaded(const BundlePtr& loaded) {
    // A failure leaves the bundle already in memory and the loader as they are.
    if (!loaded) return Debug::Log(AssetBundles, "OnBundleLoaded is Null");
    bundle = loaded;
    // Dropped before the event, so a listener that prepares another load starts with a fresh
    // loader.
    loader.reset();
    Debug::Log(AssetBundles, "Loaded in memory {}", loaded->name);
    eachLoad.Raise(loaded);
}

void ManagedBundle::Unload() {
    if (!bundle) return;
    Debug::Log(AssetBundles, "Unload from memory {}", ToString());
    // This is only reported; the bundle is unloaded all the same.
    if (dependentAllScenes) {
        Debug::Error(AssetBundles, ToString() +
                                       " is dependent all scenes but you call unload Bundle. You must Load again "
                                       "for use Assets from Bundle");
    }
    bundle.reset();
}

void ManagedBundle::AbortLoad() {
    if (loader) std::exchange(loader, nullptr)->Dispose();
}

void ManagedBundle::Dispose() {
    // Unload does not touch a load under way, so that is aborted separately.
    AbortLoad();
    Unload();
}

void ManagedBundle::InitDependentLogic() {
    if (!IsEmpty()) SceneLoaderBase::AddOffer(shared_from_this());
    // TryShow reacts to changes of scene only, so the scene that is already the target has to be
    // checked here.
    if (dependentAllScenes || dependentScenesArray.contains(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

// The answer is Skipped in every case; the call serves only to follow the scenes. With dependent
// scenes {A} and unloadOnOtherScenes set, going from A to B unloads the bundle and going from B to
// A loads it again.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
    Debug::Log(AssetBundles, "Check '{}'bundle dependencies for scene {}", name(), target_scene);
    if (current_scene == target_scene) return OfferReply::Skipped;
    const bool isNeeded = dependentScenesArray.contains(target_scene);
    if (isLoaded() && !isNeeded && unloadOnOtherScenes) Unload();
    if (!isLoaded() && isNeeded) LoadForNextScene();
    return OfferReply::Skipped;
}

ui::SpritePtr ManagedBundle::TryLoadSprite(const std::string& assetName) const {
    const std::string* file = TryLoadAsset(assetName);
    // A missing asset and a null texture both end in a null sprite.
    const TexturePtr texture = file ? Texture2DUtils::Create(*file) : nullptr;
    return texture ? ui::MakeSprite(texture, assetName) : nullptr;
}

}  // namespace game
