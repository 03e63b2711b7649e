#include "game/services/app_store/in_app_update.h"

#include "game/framework/core/exceptions.h"
#include "platform/device/phone_plugins.h"

namespace game {

void InAppUpdateLoadable::OnBeginLoad(int64_t totalBytes) {
    _totalBytes = static_cast<double>(totalBytes);
    _progress = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(int64_t loadedBytes) {
    const auto loaded = static_cast<double>(loadedBytes);
    _progress = _totalBytes > 0 ? static_cast<float>(loaded / _totalBytes) : 0;
    _progressText = LoadableObject::BytesToString(loaded, _totalBytes);
}

engine::Routine InAppUpdateLoadable::GetEnumerator() {
    const auto self = shared_from_this();
    const auto platform = std::move(_platform);
    if (platform && !isDone() && !Utils::Try("Check app version", [&] { platform->CheckForUpdates(self); })) Dispose();
    while (!isDone()) co_await engine::NextFrame();
}

void InAppUpdateAndroid::CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) {
    const auto listener = [loadable](std::string_view method, int64_t bytes) {
        if (method == "onSkippedAppUpdate") loadable->Dispose();
        if (method == "onBeginLoadAppUpdate") loadable->OnBeginLoad(bytes);
        if (method == "onLoadProgressAppUpdated") loadable->OnLoadProgressChanged(bytes);
    };
    platform::PhonePlugins::Call("com.rurozodedi.appupdate.AppUpdateBridge", "check", {}, listener);
}

}  // namespace game
