/*
 * Checks the connection probe and the date reader against a web server run by the test itself.
 * ServePage puts the page on the server and its address into the settings, which is where the
 * tested components find it. Requests are answered in their own time, so the tests wait for a
 * condition instead of a fixed number of frames.
 */
#include "game/framework/core/qel_settings.h"
#include "game/game_shell/connectivity/internet_checker.h"
#include "game/game_shell/connectivity/web_date.h"
#include "platform/device/calendar.h"
#include "platform/storage/settings.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

namespace game {
namespace {

using namespace engine;

struct Connectivity : test::ScreenFixture {
    // May be called again within a test to give the same page another date header.
    void ServePage(std::string date = "") {
        server.Trust();
        server.Serve("page", {.body = "Hello", .date = std::move(date)});
        platform::Settings::Set("project.web_page", server.Root() + "page");
    }

    test::WebServer server;
};

TEST_F(Connectivity, TheProbeAsksOnlyAddressesThatAreSet) {
    // Shared by the three probes: an address that is not set must count neither as available nor
    // as failed, so the total stays 0.
    int failures = 0;
    const auto probe = [&]() -> InternetChecker& {
        auto& checker = World::Create("Probe").Add<InternetChecker>();
        checker.OnInternetConnectionFailed.Add([&] { ++failures; });
        checker.OnServerConnectionFailed.Add([&] { ++failures; });
        return checker;
    };
    const InternetChecker& withoutPage = probe();
    test::RunFrames(5);
    EXPECT_FALSE(withoutPage.IsInternetAvilable);

    ServePage();
    const InternetChecker& withoutServer = probe();
    test::AwaitInGame([&] { return withoutServer.IsInternetAvilable; });

    QelSettings::settings().global_bundle_storage_path = server.Root() + "bundles/";
    // The probe asks for this path below the storage root, so it must match exactly for the server
    // to count as available.
    server.Serve("AssetBundles/Tulmaven/AndroidBundles/3030/nonlanguage.locale", {.body = "Bundle"});
    const InternetChecker& withBoth = probe();
    test::AwaitInGame([&] { return withBoth.IsServerAvilable; });
    EXPECT_EQ(failures, 0);
}

TEST_F(Connectivity, TheDateComesFromThePageInItsOneFormat) {
    using namespace std::chrono;
    int parsed = 0;
    GetRealTimeFromNTPServer::OnParseDate.Add([&] { ++parsed; });
    const auto dateFrom = [&](const char* header) {
        ServePage(header);
        const auto& clock = World::Create("Date").Add<GetRealTimeFromNTPServer>();
        // The event is common to all clocks, so the count is taken anew for each request and the
        // wait ends when it grows.
        test::AwaitInGame([&, before = parsed] { return parsed > before; });
        return clock.date;
    };
    // The request gives up after a second, which a busy machine may need.
    const auto answeredDate = [&](const char* header) {
        local_seconds date;
        // A date within a day of the local clock is taken for a request that gave up, and the page
        // is asked again. This works because both expected dates lie far from today.
        test::AwaitInGame([&] { return abs((date = dateFrom(header)) - platform::Calendar::LocalNow()) > days{1}; });
        return date;
    };
    EXPECT_EQ(answeredDate("Tue, 15 Nov 1994 08:12:31 GMT"),
              platform::Calendar::ToLocal(sys_days{1994y / 11 / 15} + 8h + 12min + 31s));
    // The same moment written with an offset instead of GMT is not accepted, and the minimum date
    // stands in for it.
    EXPECT_EQ(answeredDate("Tue, 15 Nov 1994 08:12:31 +0000"), GetRealTimeFromNTPServer::kMinimumDate);
}

}  // namespace
}  // namespace game
