/*
 * Runs one probe in two stages, the web page and then the bundle server, and stops at the first
 * failure. Each flag is set before its event is raised, so listeners can read it.
 */
#include "game/game_shell/connectivity/internet_checker.h"

#include "engine/core/log.h"
#include "game/framework/core/qel_settings.h"
#include "game/services/analytics/analytics_manager.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

std::string ProbedBundleURL() {
    const std::string& root = QelSettings::settings().global_bundle_storage_path;
    // The search starts at index 8, past the slashes of the scheme, and so finds the one after the
    // host: a root with the path /a/b loses that path. With no such slash the whole root is kept.
    const std::string server = root.substr(0, root.find('/', std::string_view{"https://"}.size()));
    return server + "/AssetBundles/Tulmaven/AndroidBundles/3030/nonlanguage.locale";
}

}  // namespace

Routine InternetChecker::Probe() {
    const std::string address = Settings::GetString("project.web_page");
    if (address.empty()) co_return;
    const WebRequest page(address);
    while (!page.IsDone()) co_await NextFrame();
    IsInternetAvilable = page.Succeeded();
    if (!IsInternetAvilable) co_return OnInternetConnectionFailed.Raise();
    Log::Info("INTERNET CONNECTION IS FINE");

    // Ends without any event, although IsInternetAvilable is already set.
    if (QelSettings::settings().global_bundle_storage_path.empty()) co_return;
    const WebRequest bundle(ProbedBundleURL());
    while (!bundle.IsDone()) co_await NextFrame();
    IsServerAvilable = bundle.Succeeded();
    if (!IsServerAvilable) {
        AnalyticsManager::Log("server_error", bundle.Error());
        co_return OnServerConnectionFailed.Raise();
    }
    Log::Info("SERVER CONNECTION IS FINE");
    OnConectionDone.Raise();
}

}  // namespace game
