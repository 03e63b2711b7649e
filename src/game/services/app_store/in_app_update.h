#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/framework/scenes/loadable.h"

namespace game {

class InAppUpdateLoadable;

/// The game looks for no newer version of itself; these are the places where it would.
class CheckVersionModule {
public:
    static inline engine::Event<const std::string&> OnVersionChecked;
    static bool IsAvailableUpdateApp() { return false; }
};

class InAppUpdate {
public:
    /// Run at start-up, before the first scene; there is nothing to set up on this platform.
    static void Init() {}

    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        /// Tells the loadable how the update goes, and ends it.
        virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
    };
};

/// Holds a scene transition while the store looks for an update and downloads it.
class InAppUpdateLoadable : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    explicit InAppUpdateLoadable(std::unique_ptr<InAppUpdate::IPlatform> platform) : _platform(std::move(platform)) {}

    void OnBeginLoad(int64_t totalBytes);
    void OnLoadProgressChanged(int64_t loadedBytes);

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !_updateInProgress; }
    float progress() const override { return _progress; }
    std::string GetProgressBytesString() const override { return _progressText; }
    engine::Routine GetEnumerator() override;
    void Dispose() override { _updateInProgress = false; }

private:
    std::unique_ptr<InAppUpdate::IPlatform> _platform;  ///< Until it has been asked.
    bool _updateInProgress = true;
    double _totalBytes = 0;
    float _progress = 0;
    std::string _progressText = "...";
};

/// Asks the phone's update plugin.
class InAppUpdateAndroid : public InAppUpdate::IPlatform {
public:
    void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) override;
};

}  // namespace game
