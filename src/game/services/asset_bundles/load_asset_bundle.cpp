/*
 * Takes one bundle load from its identifier to the call of its listeners. GetInstruction() reads a
 * file or, for a URL, runs Download(), whose loop starts a request, has WatchRequest() poll it
 * frame by frame and lets Judge() turn the outcome into stopping, retrying now or retrying after a
 * pause. Failures draw on `attempts_left`, and a load that runs out ends with a null bundle.
 * `_isDone` may turn true during a wait, so the coroutines test it again afterwards. The manifest
 * loader sits on top and turns the bundle into a manifest for its own listeners.
 */
#include "game/services/asset_bundles/load_asset_bundle.h"

#include "game/framework/core/qel_debug.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/reachability.h"
#include "game/framework/views/service_message.h"
#include "game/framework/views/warning_panel.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "platform/bundles/bundle_cache.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

using Debug = QelDebugExtensions;
using enum QelDebug;

constexpr float kRetryDelay = 3;  // Seconds.
constexpr int kNotFound = 404;

void Report(const std::string& step) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "asset_bundle", step);
}

const std::string& MainRoot() { return QelSettings::settings().global_bundle_storage_path; }
const std::string& AlternativeRoot() { return BundlesManager::settings().global_bundle_storage_alernativePath; }

// Called over and over during a download, so a panel that is already held is not shown again. The
// reference is emptied before HideMessage() runs, so a later call finds nothing left to hide.
void ShowWaitingPanel(Ref<WarningPanel>& panel, bool shown) {
    if (shown && !panel)
        panel = WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, true);
    if (!shown && panel) std::exchange(panel, nullptr)->HideMessage();
}

}  // namespace

LoadAssetBundle& LoadAssetBundle::OnComplete(Callback callback) {
    OnLoadDone.Add(std::move(callback));
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(QelSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetHash(BundleVersion hash) {
    bundle_hash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetDigest(std::string digest) {
    _digest = std::move(digest);
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool is_wait_connection) {
    allow_wait_connection = is_wait_connection;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    allow_update_app_dialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    allowed_attempts = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
    BundleCache::ClearAllVersions(_identifier);
    return *this;
}

// The digest describes the old file, so it goes with the old URL. The version from SetHash() is
// kept.
LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
    _identifier = std::move(url);
    _digest.clear();
    return Reset();
}

// Version, listeners and retry settings survive; Download() refills `attempts_left` itself.
LoadAssetBundle& LoadAssetBundle::Reset() {
    _isDone = loadPrepared = false;
    content_length = 0;
    last_error.clear();
    return *this;
}

bool LoadAssetBundle::IsCached() const { return BundleCache::Holds(_identifier, bundle_hash); }
float LoadAssetBundle::progress() const { return _isDone ? 1 : load_operation ? load_operation->Progress() : 0; }

// Bypasses the coroutine, so version, digest and retries play no part. The listeners must be told
// before Dispose() drops them.
BundlePtr LoadAssetBundle::Load() {
    loadPrepared = true;
    const BundlePtr bundle = BundleLoad::ReadNow(_identifier);
    OnLoadDone.Raise(bundle);
    Dispose();
    return bundle;
}

void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    OnLoadDone.Clear();
    ShowWaitingPanel(network_panel, false);
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) { ShowWaitingPanel(server_panel, isShow); }

Routine LoadAssetBundle::GetInstruction() {
    // Must come before the cache is asked, because IsCached() and the request both go by
    // `bundle_hash`.
    if (!bundle_hash.IsSet()) SetGlobalVersion();
    co_await (IsValidURL() ? Download() : LoadFile());
    load_operation.reset();
}

Routine LoadAssetBundle::LoadFile() {
    Debug::Log(AssetBundles, "Start Local load: {}", _identifier);
    load_operation.emplace(std::filesystem::path(_identifier));
    do co_await NextFrame();
    while (!load_operation->IsDone());
    if (!_isDone) OnLoadDoneReturn(load_operation->Bundle());
}

Routine LoadAssetBundle::Download() {
    // Counts retries, not requests: with the default 3, failures that cost one attempt each leave
    // 2, 1 and 0, and the fourth failed request ends the load.
    attempts_left = allowed_attempts;
    cached_version = IsCached();
    Debug::Log(AssetBundles, "Start Load: {} Cached: {}", _identifier, cached_version);
    // A cached bundle needs no network, so it skips both the wait and the early exit.
    if (!cached_version) {
        if (allow_wait_connection) {
            co_await NetworkReachabilityHandler::WaitAllowLoading(
                [this] { return allow_wait_connection && !_isDone; },
                [this] { return loadMode() == modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel(); });
        } else if (!Device::IsReachable()) {
            Debug::Log(AssetBundles, "Skip Load: {} Not Reachable network", _identifier);
            co_return BreakLoad(nullptr);
        }
        if (!_isDone) Report("Started");
    }

    while (!_isDone) {
        // Read again on each round, so a loader that is already running follows a switch made by
        // another one.
        const bool useAlternative = isUsingAlternativeServer && !AlternativeURL().empty();
        load_operation.emplace(BundleDownload{.url = useAlternative ? AlternativeURL() : _identifier,
                                              .version = bundle_hash,
                                              .digest = _digest,
                                              .timeout = float(QelSettings::settings().asset_bundle_request_timeout)});
        // Lives in this coroutine's frame, so the reference held by WatchRequest() stays valid
        // while both are suspended.
        bool stalled = false;
        co_await WatchRequest(stalled);
        if (_isDone) co_return;
        // Asked before Judge(), which would treat the same 404 as a plain failure and tell the
        // listeners.
        if (MeansOutOfDate()) co_return co_await AskForUpdate();

        const Next next = Judge(stalled);
        if (next == Next::Stop) co_return;
        // Judge() has taken what it needs from the request by now. Until the next one starts,
        // progress() gives 0.
        load_operation.reset();
        if (next == Next::RetryLater) co_await RealSeconds(kRetryDelay);
    }
}

// Silence counts, not total time: with a patience of 35 seconds, a download whose last byte came
// at second 50 is given up just after second 85, while a slow one that keeps moving goes on.
Routine LoadAssetBundle::WatchRequest(bool& stalled) {
    using WallClock = std::chrono::steady_clock;  // A download does not follow the game's time.
    const std::chrono::duration<float> patience(BundlesManager::settings().stall_timeout);
    WallClock::time_point lastAdvance = WallClock::now();
    std::size_t lastBytes = 0;

    while (!_isDone && !stalled && !load_operation->IsDone()) {
        co_await NextFrame();
        const WebRequest* request = load_operation->Request();
        // Without a running request there is no transfer to time, so the loop just waits for the
        // operation.
        if (!request || request->IsDone() || _isDone) continue;
        if (const std::size_t bytes = request->DownloadedBytes(); std::exchange(lastBytes, bytes) != bytes)
            lastAdvance = WallClock::now();
        stalled = WallClock::now() - lastAdvance > patience;
        // The header may not have arrived yet, so this is tried again while the length is 0. A
        // missing or unreadable header also gives 0.
        if (content_length == 0)
            content_length = ParseNumber<int64_t>(request->Header("Content-Length").value_or("")).value_or(0);
        HandleNotReachableMessage();
    }
}

bool LoadAssetBundle::MeansOutOfDate() const {
    const WebRequest* request = load_operation->Request();
    return request && request->StatusCode() == kNotFound && allow_update_app_dialogue && Device::IsPhone();
}

Routine LoadAssetBundle::AskForUpdate() {
    ServiceMessage::Hide();
    Report("Not found " + load_operation->Request()->Url());
    WarningPanel::ShowUpdateApplication();
    content_length = 0;  // Or the transition would bring its message back.
    while (!_isDone) co_await NextFrame();
}

// The order of the tests matters. A stall comes first because the operation has not finished then.
// A 404 comes ahead of the server switch, so it ends the load without a retry on either server.
LoadAssetBundle::Next LoadAssetBundle::Judge(bool stalled) {
    if (stalled) return Fail("Timeout");
    if (const BundlePtr bundle = load_operation->Bundle()) {
        Debug::Log(AssetBundles, "Complete: {} Cached: {}", _identifier, cached_version);
        if (!cached_version) {
            Report("Done");
            PathInfo::ClearOtherCachedVersions(_identifier, bundle_hash);
        }
        BreakLoad(bundle);
        return Next::Stop;
    }

    const WebRequest& request = *load_operation->Request();
    const int code = request.StatusCode();
    if (code == kNotFound) {
        BreakLoad(nullptr);
        return Next::Stop;
    }
    if (request.Succeeded()) return Fail(fmt::format("Bundle is Null|Code:{}", code));
    if (request.Result() == WebResult::Incomplete) {
        Report("Not fully downloaded");
        Debug::Log(AssetBundles, "Bundle was loaded not fully: {}:{}/{}", _identifier, request.DownloadedBytes(),
                   content_length);
        // The retry must not pick up anything left over. It costs one attempt, even where Fail()
        // would take two, and follows without a pause.
        ClearAllCachedVersions();
        return SpendAttempt() ? Next::RetryNow : Next::Stop;
    }
    // Moving to the alternative server costs no attempt. The next request goes to that address, so
    // its failure falls through to Fail() and the loop cannot bounce between servers. An
    // identifier that does not contain the main root comes out of AlternativeURL() unchanged, so
    // there is nowhere to move to.
    if (!AlternativeURL().empty() && request.Url() != AlternativeURL()) {
        if (!isUsingAlternativeServer) UseAlternativeServer();
        return Next::RetryNow;
    }
    return Fail(fmt::format("{}|Code:{}", request.Error(), code));
}

// With 3 attempts and double counting, the first failure leaves 1 and the second ends the load, so
// 2 requests are made instead of 4. The `||` stops at a call that ended the load, which keeps
// BreakLoad() from running twice.
LoadAssetBundle::Next LoadAssetBundle::Fail(const std::string& error_message) {
    // Where nobody is asked to wait for the network, a failure counts twice.
    const bool countsTwice = !allow_wait_connection || !Device::IsPhone();
    return IsBreakOnError(error_message) || (countsTwice && IsBreakOnError(last_error)) ? Next::Stop : Next::RetryLater;
}

// Takes a copy because Fail() passes `last_error` itself, which is overwritten here. An error is
// reported only when it differs from the one before, so a double count reports it once.
bool LoadAssetBundle::IsBreakOnError(std::string error_message) {
    if (error_message.empty()) error_message = "Skip on lost connection";
    Debug::Error(AssetBundles, fmt::format("Load error: {}. URL: {}", error_message, _identifier));
    if (std::exchange(last_error, error_message) != error_message) Report(error_message);
    return !SpendAttempt();
}

// False means that the listeners have already been told of the failure, so a caller must stop
// without calling BreakLoad() again.
bool LoadAssetBundle::SpendAttempt() {
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return false;
    }
    Debug::Log(AssetBundles, "Attempts left:{}", --attempts_left);
    return true;
}

std::string LoadAssetBundle::AlternativeURL() const {
    return AlternativeRoot().empty() || MainRoot().empty() ? ""
                                                           : ReplaceAll(_identifier, MainRoot(), AlternativeRoot());
}

void LoadAssetBundle::UseAlternativeServer() {
    isUsingAlternativeServer = true;
    Debug::Error(AssetBundles, fmt::format("Change server from: {} to: {}", MainRoot(), AlternativeRoot()));
    Report("Change server");
}

// Once a failure is recorded, the panel is left alone here; BreakLoad() or Dispose() closes it.
void LoadAssetBundle::HandleNotReachableMessage() {
    if (last_error.empty())
        ShowWaitingPanel(network_panel, SceneLoaderBase::IsLoadingLevel() && !Device::IsReachable());
}

void LoadAssetBundle::BreakLoad(const BundlePtr& result) {
    ServiceMessage::Hide();
    ShowWaitingPanel(network_panel, false);
    OnLoadDoneReturn(result);
}

void LoadAssetBundle::OnLoadDoneReturn(const BundlePtr& bundle) {
    // Counted before TakeAll() empties the list. A null bundle leaves nothing in memory, so it
    // needs no message.
    if (bundle && OnLoadDone.Count() == 0) {
        Debug::Error(AssetBundles,
                     fmt::format("Load '{}' bundle has no receiver for OnComplete callback. Is left in memory "
                                 "permanently. It is strongly recommended to manage the downloaded "
                                 "AssetBundles for free resources.",
                                 bundle->name));
    }
    // The listeners were for this load. One that is made to try again starts with none, as a new loader would, or
    // whoever listened to the failure would be told twice.
    for (const Callback& listener : OnLoadDone.TakeAll()) {
        if (listener) listener(bundle);
    }
}

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
    // AllowRestartAfterError() returns the base type, so this OnComplete() is the base one that
    // takes a bundle, not the one of this class that hides it.
    AllowUpdateApp(false).AllowRestartAfterError(0).OnComplete({this, &LoadManifestBundle::OnBundleLoadDone});
}

std::string LoadManifestBundle::GetMainManifestURL() {
    return PathInfo{BundlesManager::GetBundle(0).path.prefix, PathInfo::GetPlatformFolderName()}.Path();
}

LoadManifestBundle& LoadManifestBundle::OnComplete(Handler<const Manifest&> callback) {
    _onManifest.Add(std::move(callback));
    return *this;
}

void LoadManifestBundle::OnBundleLoadDone(const BundlePtr& bundle) {
    auto manifest = bundle ? BundleManifest::From(*bundle) : std::nullopt;
    // Otherwise the next load of this version could read the same useless bundle from the cache
    // again.
    if (bundle && !manifest) ClearAllCachedVersions();
    _onManifest.Raise(manifest ? std::make_shared<BundleManifest>(std::move(*manifest)) : nullptr);
    _onManifest.Clear();
}

}  // namespace game
