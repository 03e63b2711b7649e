/*
 * Drives the game by commands through the mannequin level and checks what a run pays. The fixture
 * loads the level before each test and expects no errors after it; its helpers steer by the
 * positions that `find` reports, score a first hit, or check that a lost run leaves the money
 * alone. The last test starts a player of its own, because it needs other launch arguments.
 */
#include <gmock/gmock.h>

#include "tests/support/player.h"

namespace test {
namespace {

constexpr int kStartingDollars = 1000;

class MannequinRun : public testing::Test {
protected:
    MannequinRun() { player.Do("level Tranp None vaz2109 0"); }
    ~MannequinRun() override { player.ExpectNoErrors(); }

    /// Steers with the keys for the mannequins that stand some way ahead.
    void Steer(const Json& mannequins) {
        const Json car = OwnCar(player.Look());
        // The aim moves out as the car gets faster: at a speed of 20 it lies 8 + 14 = 22 ahead.
        const double z = car["position"][2].get<double>() + 8 + 0.7 * car["speed"].get<double>();
        const Json& ahead = *std::min_element(mannequins.begin(), mannequins.end(), [&](const Json& a, const Json& b) {
            return std::abs(a[2].get<double>() - z) < std::abs(b[2].get<double>() - z);
        });
        const double bearing =
            std::atan2(ahead[0].get<double>() - car["position"][0].get<double>(), z - car["position"][2].get<double>());
        // A positive turn means right. A mannequin 2 to the side with the aim 22 ahead gives about
        // 5.2 degrees at yaw 0, which is past the 2.5 of play and holds Right down.
        const double turn = bearing * 180 / std::numbers::pi - car["yaw"].get<double>();
        player.Do("key Left {}", turn < -2.5 ? "down" : "up");
        player.Do("key Right {}", turn > 2.5 ? "down" : "up");
    }

    void ExpectNothingEarned(const std::string& header) {
        EXPECT_TRUE(player.Sees(header));
        EXPECT_TRUE(player.Sees("0 earned"));
        player.Do("place 0 -12 320 0 20");
        player.Wait(2);
        EXPECT_TRUE(player.Sees(header)) << "the finish changes nothing now";
        EXPECT_EQ(player.Look()["dollars"], kStartingDollars);
    }

    // The hit has to come first: a run without one would show "0 earned" anyway and prove nothing.
    void HitTheFirstMannequin() {
        player.Do("key Up down");
        ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.Sees("+1"); }, 6, 0.1));
        player.Do("key Up up");
    }

    Player player;
};

TEST_F(MannequinRun, AGoodRunIsPaidForEachMannequinWithALittleTimeToSpare) {
    const Json mannequins = player.Do("find Mannequin")["positions"];
    const Json heads = player.Do("find Head")["positions"];
    const double start = player.Look()["time"];
    player.Do("key Up down");
    // Waiting also drives: each look steers again before it asks whether the run is over.
    const auto isOver = [&](const Json&) {
        Steer(mannequins);
        return player.CanTap("Garage");
    };
    ASSERT_TRUE(player.WaitUntil(isOver, 16, 0.05));
    EXPECT_GT(player.Look()["time"].get<double>() - start, 11);

    const int earned = player.Look()["dollars"].get<int>() - kStartingDollars;
    // Two dollars a mannequin: with 24 earned, the labels must read "12 dummies shot down" and "24
    // earned".
    EXPECT_GE(earned, 2 * 10);
    EXPECT_TRUE(player.Sees(fmt::format("{} dummies shot down", earned / 2)));
    EXPECT_TRUE(player.Sees(fmt::format("{} earned", earned)));
    const Json headsNow = player.Do("find Head")["positions"];
    // An untouched head still reports exactly the position it had before the start, so one that is
    // missing from that list has moved.
    const auto hasFlown = [&](const Json& head) { return std::count(heads.begin(), heads.end(), head) == 0; };
    EXPECT_GE(std::count_if(headsNow.begin(), headsNow.end(), hasFlown), earned / 2);

    player.Wait(8);
    EXPECT_FALSE(OwnCar(player.Look())["dead"]) << "it stops on the run-out";
    EXPECT_EQ(player.Look()["dollars"], kStartingDollars + earned);
    player.Tap("Garage");
    player.Do("until-scene Menu");
}

TEST_F(MannequinRun, RunningOutOfTimePaysNothing) {
    HitTheFirstMannequin();
    player.Do("place 0 120.2 -4 0 0");
    player.Wait(12);
    ExpectNothingEarned("time is up");
}

TEST_F(MannequinRun, DyingPaysNothing) {
    HitTheFirstMannequin();
    player.Do("place 0 -60 0 0 0");
    player.Wait(0.5);
    ExpectNothingEarned("you died");
}

TEST(MannequinRunClock, StartsWhenTheRunIsShownAgainAfterTheAdvertOfARestart) {
    Player player{{"--set", "device.profile=phone", "--set", "adverts.interstitial_interval=1"}};
    player.Do("level Tranp None vaz2109 0");
    EXPECT_TRUE(player.Sees("00 : 15")) << "not a moment is lost behind the fade";
    player.Wait(16);
    EXPECT_TRUE(player.Sees("time is up"));

    player.Tap("Restart");
    EXPECT_TRUE(player.Sees("ADVERT"));
    player.Do("until-scene Tranp");
    EXPECT_TRUE(player.Sees("00 : 15"));
    EXPECT_FALSE(player.Sees("time is up"));
    player.ExpectNoErrors();
}

}  // namespace
}  // namespace test
