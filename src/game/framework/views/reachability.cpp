/*
 * Polls the network state and shows it to the player in two ways. WaitAllowInternet blocks a
 * routine behind a warning panel until a usable connection appears or its caller gives up, and
 * NoInternetPlug toggles an object by a repeated check.
 */
#include "game/framework/views/reachability.h"

#include "engine/ui/event_system.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/views/warning_panel.h"

namespace game {

using namespace engine;
using namespace platform;

bool WaitAllowInternet::KeepWaiting() {
    const Reachability now = Device::NetworkReachability();
    const bool usable = now == Reachability::LocalNetwork || (now == Reachability::MobileData && !isUseWiFiOnly);
    // A missing predicate means that only a usable network ends the wait.
    if (usable || (IsStillWaitReachable && !IsStillWaitReachable())) {
        HidePanel();
        return false;
    }
    // The stored state starts empty, so the first call that has to wait lands here and the panel
    // comes with the next one. A later change of state also closes the panel, and the next call
    // opens one with the matching text.
    if (std::exchange(currentReachability, now) != now || (isDisplayDialog && !isDisplayDialog())) {
        HidePanel();
    } else if (!std::exchange(dialogVisible, true)) {
        ShowPanel();
    }
    return true;
}

void WaitAllowInternet::ShowPanel() {
    WarningPanel& shown = WarningPanel::Show(true);
    panel = shown;
    if (currentReachability == Reachability::None) {
        shown.SetMessage(NetworkReachabilityHandler::LangTextWaitNetworcConnection()).SetEndlessProgress(true);
        return;
    }
    shown.SetMessage(BuiltInText("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"))
        .SetToggle(BuiltInText("Using WiFi only", "Использовать WiFi сеть"), {}, true)
        .OnAccept([&shown] { isUseWiFiOnly = shown.TryGetToggleValue().value_or(isUseWiFiOnly); })
        .OnCancel([] { isUseWiFiOnly = false; });
}

void WaitAllowInternet::HidePanel() {
    dialogVisible = false;
    // By countdown, which is safe even while the scene is being torn down.
    if (const auto shown = std::exchange(panel, nullptr)) shown->HideMessage(-1);
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                     WaitAllowInternet::Predicate isDisplayDialog) {
    // Lives in the routine's own frame, so destroying the routine also runs the destructor that
    // hides the panel.
    WaitAllowInternet wait{std::move(IsStillWaitReachable), std::move(isDisplayDialog)};
    while (wait.KeepWaiting()) co_await NextFrame();
}

std::string NetworkReachabilityHandler::LangTextWaitNetworcConnection() {
    return BuiltInText("Waiting for network connection", "Ожидание сетевого подключения");
}

void NoInternetPlug::OnPointerDown(const ui::Pointer&) {
    if (action.IsRunning() && !Device::IsReachable()) ui::EventSystem::Current()->selected = Object();
}

void NoInternetPlug::OnEnable() {
    // Leaves `action` not started, which also keeps OnPointerDown from selecting this object.
    if (forAssetBundlesOnly && !QelSettings::AllowedAssetBundles()) return;
    Check();
    action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Check}, 1);
}

}  // namespace game
