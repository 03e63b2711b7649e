#pragma once

#include <optional>

#include "engine/core/event.h"
#include "game/framework/scenes/loadable.h"
#include "platform/bundles/bundle_load.h"

namespace game {

class WarningPanel;

using platform::BundlePtr;

/// Fetches one bundle: from a file, from the cache, or over https with a few retries and one switch to the
/// alternative server. Whatever happens its listeners are told, with null for a failure; only a phone that is sent to
/// update the game waits for ever.
class LoadAssetBundle : public LoadableObject {
public:
    using Callback = engine::Handler<const BundlePtr&>;

    static constexpr int kDefaultAttempts = 3;

    /// For the rest of the run, and for every loader.
    static inline bool isUsingAlternativeServer = false;

    explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

    engine::Event<const BundlePtr&> OnLoadDone;
    int allowed_attempts = kDefaultAttempts;  ///< Retries after the first request.

    LoadAssetBundle& OnComplete(Callback callback);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(uint32_t version) { return SetHash(platform::BundleVersion::OfNumber(version)); }
    LoadAssetBundle& SetHash(platform::BundleVersion hash);
    /// The SHA-256 that a download must have.
    LoadAssetBundle& SetDigest(std::string digest);
    LoadAssetBundle& SetWaitNetworkReachable(bool is_wait_connection);
    /// Whether a file that the server no longer has means that the game is out of date.
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kDefaultAttempts : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& ClearAllCachedVersions();
    /// Neither is for a loader that is running.
    LoadAssetBundle& SetURL(std::string url);
    LoadAssetBundle& Reset();

    const std::string& bundle_url() const { return _identifier; }
    platform::BundleVersion GetHash() const { return bundle_hash; }
    bool IsCached() const;
    bool IsRunning() const { return loadPrepared && !_isDone; }

    /// Reads the identifier as a file, at once.
    BundlePtr Load();
    void HandleWaitServerConnection(bool isShow);

    float progress() const override;
    void Dispose() override;

private:
    enum class Next { Stop, RetryNow, RetryLater };

    engine::Routine GetInstruction() override;
    engine::Routine LoadFile();
    engine::Routine Download();
    /// Sets `stalled` when it gave the request up.
    engine::Routine WatchRequest(bool& stalled);
    engine::Routine AskForUpdate();
    Next Judge(bool stalled);
    Next Fail(const std::string& error_message);
    bool IsBreakOnError(std::string error_message);
    bool SpendAttempt();
    bool MeansOutOfDate() const;

    std::string AlternativeURL() const;
    void UseAlternativeServer();
    void HandleNotReachableMessage();
    void BreakLoad(const BundlePtr& result);
    void OnLoadDoneReturn(const BundlePtr& bundle);

    platform::BundleVersion bundle_hash;  ///< Unset means the project's assets version.
    std::string _digest;
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int attempts_left = kDefaultAttempts;
    std::string last_error;
    bool cached_version = false;
    std::optional<platform::BundleLoad> load_operation;
    engine::Ref<WarningPanel> network_panel;
    engine::Ref<WarningPanel> server_panel;
};

/// Fetches the list of the server's bundles, with no retries.
class LoadManifestBundle : public LoadAssetBundle {
public:
    using Manifest = std::shared_ptr<const platform::BundleManifest>;

    explicit LoadManifestBundle(std::string manifest_url = GetMainManifestURL());

    /// It is named after the platform's folder, and lies in it.
    static std::string GetMainManifestURL();

    LoadManifestBundle& OnComplete(engine::Handler<const Manifest&> callback);

private:
    void OnBundleLoadDone(const BundlePtr& bundle);

    engine::Event<const Manifest&> _onManifest;
};

}  // namespace game
