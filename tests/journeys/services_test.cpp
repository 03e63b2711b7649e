#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "tests/support/player.h"
#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

namespace test {
namespace {

TEST(Services, TheGameDownloadsThePackersBundlesBehindTheLoadingScreenAndThenStartsFromItsCache) {
    const TempFolder packed;
    ASSERT_EQ(ChildProcess::Run({Program("crumple-packer"), packed.Path()}).status, 0);
    WebServer server;
    const std::vector<std::string> files{"LinuxBundles/LinuxBundles", "LinuxBundles/nonlanguage.locale",
                                         "LinuxBundles/english.locale"};
    for (const std::string& file : files) {
        server.Serve(file, {.body = *engine::ReadFile(packed / file), .fault = WebServer::Fault::Slow});
    }

    Player player({"--set", "bundles.enabled=true", "--set", "bundles.server=" + server.Root(), "--set",
                   "web.extra_authority=" + server.CertificateFile(), "--set", "device.language=English"});
    bool sawProgress = false;
    const auto reachMenu = [&] {
        Await([&] {
            sawProgress |= player.Sees("Please wait, the update is downloading.");
            player.Wait(0.02);
            return player.Look()["scene"] == "Menu";
        });
        player.ExpectNoErrors();
        for (const std::string& file : files) EXPECT_EQ(server.RequestsFor(file), 1) << file;
    };
    reachMenu();
    EXPECT_TRUE(sawProgress);
    player.Restart();
    reachMenu();
}

TEST(Services, OnAPhoneTheRateButtonOpensTheStorePage) {
    Player player({"--set", "device.profile=phone"});
    player.Do("until-scene Menu");
    player.Tap("OpenSettings");
    player.Wait(1);
    player.Tap("Rate");
    EXPECT_THAT(
        player.Look()["device"].get<std::vector<std::string>>(),
        testing::Contains(
            "link market://details?id=games.crumple&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqel_referral"));
    player.ExpectNoErrors();
}

}  // namespace
}  // namespace test
