/*
 * Tests what the game gets from or reports to outside services: sound bundles from a local web
 * server, advert banners, analytics and the store page. ServedBundles packs and serves the files
 * before it starts a game that points at them, and counts the requests to tell a download from a
 * cached copy. Banner runs its tests at two screen shapes and compares the reported banner after
 * each step. Both fixtures look for logged errors in their destructors, so a test need not end
 * with that check.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "tests/support/customer.h"
#include "tests/support/running_game.h"
#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

namespace test {
namespace {

/// A server with what the packer makes, and a player whose game takes its sounds from there.
class ServedBundles : public testing::Test {
protected:
    ServedBundles() {
        const TempFolder packed;
        EXPECT_EQ(ChildProcess::Run({Program("crumple-packer"), packed.Path()}).status, 0);
        for (const auto& entry : std::filesystem::directory_iterator(packed / "LinuxBundles")) {
            // The slow answers keep the download going long enough for the progress text to be
            // seen on the way to the menu.
            server.Serve("LinuxBundles/" + entry.path().filename().string(),
                         {.body = *engine::ReadFile(entry.path()), .fault = WebServer::Fault::Slow});
        }
        player.emplace(std::vector<std::string>{
            "--set", "bundles.enabled=true", "--set", "bundles.server=" + server.Root(), "--set",
            "web.extra_authority=" + server.CertificateFile(), "--set", "device.language=English"});
    }
    ~ServedBundles() override { player->ExpectNoErrors(); }

    int RequestsFor(const std::string& file) { return server.RequestsFor("LinuxBundles/" + file); }

    /// Downloads follow the wall clock, so the game is played on for as long as they take.
    void PlayUntil(const std::function<bool()>& done) {
        Await([&] {
            player->Wait(0.02);
            return done();
        });
    }

    void AwaitMenu() {
        PlayUntil([&] {
            // The text is gone by the time the menu is up, so any sighting during the wait is
            // kept.
            sawProgress |= player->Sees("Please wait, the update is downloading.");
            return player->CanTap("OpenSettings");
        });
    }

    WebServer server;
    // Optional because its settings need the address and certificate of a server that already
    // stands. Declared after the server, it is destroyed before it, so the game does not outlive
    // what it downloads from.
    std::optional<Player> player;
    bool sawProgress = false;
};

TEST_F(ServedBundles, AreDownloadedBehindTheLoadingScreenAndThenComeFromTheCache) {
    AwaitMenu();
    EXPECT_TRUE(sawProgress);
    player->ExpectNoErrors();
    player->Restart();
    AwaitMenu();
    // The counts cover both starts of the game. One request for each file means that the second
    // start asked the server for none of them.
    for (const char* file : {"LinuxBundles", "nonlanguage.locale", "english.locale"})
        EXPECT_EQ(RequestsFor(file), 1) << file;
}

TEST_F(ServedBundles, HoldTheSoundsOfTheMenuAndThePumpkinNight) {
    AwaitMenu();
    player->Wait(1);
    EXPECT_TRUE(player->Look()["music"]);
    // Nothing is compared after these taps; errors they cause are found by the fixture's
    // destructor.
    for (const char* step : {"Tabs/Tuning", "Engine/Buy"}) player->Tap(step);

    player->Do("level Halloween None vaz2109 0");
    for (int ram = 0; ram < 20 && player->Look()["pumpkins"] == 0; ++ram) {
        const std::vector<float> pumpkin = player->Do("find JackOLantern")["positions"][1];
        // The car is put 4.6 short of the pumpkin along z, facing it at a speed of 5, and then has
        // 2.5 s to hit it. A miss only costs one of the 20 rounds, and the next looks up the
        // position anew.
        player->Do("place {} 0.1 {} 0 5", pumpkin[0], pumpkin[2] - 4.6f);
        player->Wait(2.5);
    }
    EXPECT_GT(player->Look()["pumpkins"], 0);
}

TEST_F(ServedBundles, TheSettingsFetchAnotherLanguageAndAFreshManifest) {
    AwaitMenu();
    for (const char* step : {"OpenSettings", "Russian"}) player->Tap(step);
    PlayUntil([&] { return player->Sees("ЯЗЫК"); });
    EXPECT_EQ(RequestsFor("russian.locale"), 1);

    player->Tap("UpdateSounds");
    // The heading of the settings must be gone and a word of the menu there, so the wait ends only
    // when the game is back in the menu.
    PlayUntil([&] { return !player->Sees("ЯЗЫК") && player->Sees("МАШИНЫ"); });
    // One request from the start and one from the update. The change of language in between
    // therefore did without a new manifest.
    EXPECT_EQ(RequestsFor("LinuxBundles"), 2);
}

/// By the size of the screen.
class Banner : public testing::TestWithParam<const char*> {
protected:
    ~Banner() override { player.ExpectNoErrors(); }

    // Compares the whole report, so a banner in the wrong place fails just like one that hides
    // something. The second argument only names the step in the message.
    void ExpectClear(const std::string& position, const std::string& screen) {
        EXPECT_EQ(player.Look()["banner"], (Json{{"position", position}, {"hides", Json::array()}})) << screen;
    }

    void TapAll(const std::string& position, std::initializer_list<const char*> steps) {
        for (const char* step : steps) {
            player.Tap(step);
            player.Wait(0.6);
            ExpectClear(position, step);
        }
    }

    Customer player{{"--set", "device.profile=phone", "--set", "relay.local_port=0", "--size", GetParam()}};
};

TEST_P(Banner, HidesNothingInTheMenu) {
    player.AwaitAdverts();
    TapAll("TopCenter", {"Tabs/Tuning", "Tabs/Paint", "Modes/Skin", "Tabs/Cars", "OpenDailyPass", kClosePass,
                         "OpenSettings", "Close", "Car/Play", "Items/Arena", "Items/Arena", "Items/Online"});
}

TEST_P(Banner, HidesNothingFromTheStartTableToTheReward) {
    player.AwaitAdverts();
    player.Do("level Arena DeathMatch vaz2109 7");
    player.Wait(2.5);
    ExpectClear("BottomCenter", "the start table");
    ASSERT_TRUE(player.WaitUntil([](const Json& look) { return look["battle"]["started"]; }, 15));
    TapAll("BottomCenter", {"More", "Less", "OpenStandings", "Close", "Pause", "OpenSettings", "Close", "Resume"});

    player.Do("autopilot on");
    ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.CanTap("Next"); }, 600, 2));
    ExpectClear("BottomCenter", "the end panel");
    player.Tap("Next");
    // Either an interstitial or the results may come first, so this wait accepts both and the next
    // one insists on the results.
    ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.CanTap("Close") || player.Sees("RESULTS"); }, 30));
    if (player.CanTap("Close")) player.Tap("Close");  // An interstitial, after a long battle.
    ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.Sees("RESULTS"); }, 30));
    ExpectClear("BottomCenter", "the results");
    player.Tap("Next");
    player.Wait(3);
    // A default Json is null, which is how the look reports that there is no banner.
    EXPECT_EQ(player.Look()["banner"], Json{}) << "the reward has none";
}

// A 4:3 screen and a 21:9 one, so the layouts are tried both narrow and wide.
INSTANTIATE_TEST_SUITE_P(Shapes, Banner, testing::Values("1024x768", "1680x720"));

TEST(Services, APhoneReportsTheWayFromTheMenuIntoALevelInOrder) {
    Customer player{{"--set", "device.profile=phone"}};
    // Driving twice separates what is sent once from what belongs to each drive: the statistics
    // come first and once, then the same four events follow for either drive, nine in all.
    for (int drive = 0; drive < 2; ++drive) {
        player.Tap("Car/Play");
        player.TapLevel("Gift");
        player.Do("until-scene Gift");
        ASSERT_TRUE(player.FindTheGarage());
    }
    std::vector<std::string> events;
    for (const Json& record : AnalyticsRecords(player.DataFolder())) {
        // Screen views are sampled, and attribution connects when the adverts start.
        if (record["event"] != "screen_view" && record["event"] != "connect") events.push_back(record["event"]);
    }
    EXPECT_THAT(events, testing::ElementsAre("player_statistics", "Map", "StartMap", "scene_start", "MapLoad", "Map",
                                             "StartMap", "scene_start", "MapLoad"));
    player.ExpectNoErrors();
}

TEST(Services, OnAPhoneTheRateButtonOpensTheStorePage) {
    Player player({"--set", "device.profile=phone"});
    player.Do("until-scene Menu");
    player.Tap("OpenSettings");
    player.Wait(1);
    player.Tap("Rate");
    // The link is looked for in the device's own list of what was asked of it. The equals and
    // ampersand signs within the referrer are percent-encoded, so they stay part of that one
    // value.
    EXPECT_THAT(
        player.Look()["device"].get<std::vector<std::string>>(),
        testing::Contains(
            "link market://details?id=games.crumple&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqel_referral"));
    player.ExpectNoErrors();
}

}  // namespace
}  // namespace test
