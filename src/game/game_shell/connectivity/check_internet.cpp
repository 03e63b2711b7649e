/*
 * Asks a page at intervals during a bundle download; the first failure puts up a lasting warning,
 * logs it and ends the watch.
 */
#include "game/game_shell/connectivity/check_internet.h"

#include "game/framework/views/warning_panel.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/services/analytics/analytics_manager.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace game {

using namespace engine;
using namespace platform;

void CheckInternet::OnEnable() {
    const std::string page = Settings::GetString("project.web_page");
    // Looked at only on enabling: a download that begins later is not watched until the component
    // is enabled again.
    if (LoadingBar::IsLoadingBundles && !page.empty()) _watching = StartRoutine(Watch(page));
}

void CheckInternet::OnDisable() {
    _watching.Stop();
    if (panel) ServiceContainer::Destroy(panel->Object());
}

Routine CheckInternet::Watch(std::string page) {
    constexpr float kInterval = 5;
    // The wait comes first, so the first request goes out after 5 seconds. The end of loading does
    // not stop the loop; a failed request or OnDisable does.
    for (bool connected = true; connected;) {
        co_await RealSeconds(kInterval);
        const WebRequest request{page};
        while (!request.IsDone()) co_await NextFrame();
        connected = request.Succeeded();
    }
    panel = WarningPanel::ShowNoConnection(true).SetTitle("Error").SetMessage(
        "No internet connection, please restart the game");
    panel->Object().SetParent(Object(), false);
    AnalyticsManager::Log("bundle_download_error", "lost connection while bundle downloading");
}

}  // namespace game
