/*
 * Drives whole battles and award screens through the game's own controls and checks dollars, scene
 * and car state after the steps that change them. A test starts a battle with Fight, lets the
 * autopilot play while AwaitControl polls for the next button, and goes from the end panel to the
 * reward with ReachTheReward. Tests that need no battle open the Awards scene directly. Money
 * checks build on one another within a test, so each expected sum depends on the steps before it.
 */
#include <gmock/gmock.h>

#include "tests/support/player.h"
#include "tests/support/running_game.h"

namespace test {
namespace {

constexpr int kStartingDollars = 1000;

// GoogleTest builds a new fixture for each test, so each one starts its own Player and no purse or
// scene carries over.
class BattleFlow : public testing::Test {
protected:
    explicit BattleFlow(std::vector<std::string> arguments = {}) : player(std::move(arguments)) {}
    // Runs before the player member is destroyed, and also after a failed ASSERT has cut the test
    // body short.
    ~BattleFlow() override { player.ExpectNoErrors(); }

    // Returns void because ASSERT_TRUE needs it. The autopilot is switched on only once the battle
    // has started.
    void Fight(const std::string& mode) {
        player.Do("level Arena {} vaz2109 7", mode);
        ASSERT_TRUE(player.WaitUntil([](const Json& look) { return look["battle"]["started"]; }, 15));
        player.Do("autopilot on");
    }

    // Polls once a second for up to 600 s, long enough for a battle to play out before the button
    // shows.
    void AwaitControl(const std::string& target) {
        ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.CanTap(target); }, 600, 1)) << target;
    }

    /// From the end panel to the offer of the reward, which it returns.
    int ReachTheReward() {
        AwaitControl("BattleOver/Sheet/Next");
        // Read before Next is tapped, because the Awards scene is then compared with this battle's
        // order.
        const Json standings = player.Look()["battle"]["standings"];
        player.Tap("BattleOver/Sheet/Next");
        player.Do("until-scene Awards");
        player.Wait(1.5);
        const std::string winner = "1. " + standings[0]["name"].get<std::string>();
        EXPECT_TRUE(player.Sees(winner));
        AwaitControl("Next");
        EXPECT_FALSE(player.Sees(winner)) << "over the results";
        player.Tap("Next");
        AwaitControl("Take");
        // Walks the first three places until the player's own row turns up: third place is index 2
        // and gives 50, while fourth or lower falls through to 25. The standings need at least
        // three rows, which a fight against seven bots provides.
        for (int place = 0; const int reward : {200, 100, 50}) {
            if (standings[place++]["name"] == "你") return reward;
        }
        return 25;
    }

    void WatchAdvert() {
        player.Wait(6);
        if (player.CanTap("Close")) player.Tap("Close");
    }

    int Dollars() { return player.Look()["dollars"]; }

    Player player;
};

TEST_F(BattleFlow, APlayerDiesPaysPausesFinishesAndTakesTheRewardOnce) {
    Fight("TillNumberKills");
    AwaitControl("Respawn");
    player.Tap("Respawn");
    EXPECT_EQ(Dollars(), kStartingDollars - 20);
    EXPECT_FALSE(OwnCar(player.Look())["dead"]);

    player.Tap("Pause");
    const Json cars = player.Look()["cars"];
    player.Wait(2);
    // Exact equality holds only if nothing at all moves during the two seconds of pause.
    EXPECT_EQ(player.Look()["cars"], cars);
    player.Tap("Resume");
    EXPECT_EQ(player.Look()["time_scale"], 1);

    const int reward = ReachTheReward();
    EXPECT_TRUE(player.Sees(fmt::format("+{}", reward)));
    player.Do("tap Take");
    // The second tap may be refused, so it goes through Try; the sum below shows that the reward
    // was paid once, e.g. 1000 - 20 + 200 = 1180.
    player.Try("tap Take");
    player.Do("until-scene Menu");
    EXPECT_EQ(Dollars(), kStartingDollars - 20 + reward);
}

TEST_F(BattleFlow, ARepairEmptiesThePurseAndAnAdvertRefillsIt) {
    Fight("Time");
    player.Tap("Repair");
    EXPECT_EQ(Dollars(), kStartingDollars) << "a whole car needs none";
    ASSERT_TRUE(player.WaitUntil([](const Json& look) { return OwnCar(look)["health"] < 90; }, 120, 0.2));
    player.Do("tap Repair");
    EXPECT_GT(OwnCar(player.Look())["health"], 90);
    // The repair takes the whole purse, here 1000, which is what makes the advert necessary for
    // the respawn.
    EXPECT_EQ(Dollars(), 0);

    AwaitControl("MoneyForAdvert");
    player.Tap("MoneyForAdvert");
    WatchAdvert();
    EXPECT_EQ(Dollars(), 50);
    EXPECT_FALSE(player.CanTap("Restart")) << "the advert's money pays for the respawn";
    AwaitControl("Respawn");
    player.Tap("Respawn");
    // The advert's 50 less the 20 for the respawn.
    EXPECT_EQ(Dollars(), 30);
    EXPECT_FALSE(OwnCar(player.Look())["dead"]);

    player.Tap("Pause");
    player.Tap("Restart");
    player.Do("until-scene Arena");
    EXPECT_EQ(OwnCar(player.Look())["health"], 100);
}

TEST_F(BattleFlow, AwardsWithoutARecordStillLeadBack) {
    player.Do("level Awards None vaz2109 0");
    for (const char* button : {"Next", "Take"}) {
        AwaitControl(button);
        player.Tap(button);
    }
    player.Do("until-scene Menu");
}

/// The reward for a place that is not in the results, which is where the Awards stand without a battle before them.
constexpr int kConsolation = 25;

TEST_F(BattleFlow, EscapeTakesTheShownRewardOnceAndIsHeardByNothingDuringTheFade) {
    player.Do("level Awards None vaz2109 0");
    const auto escape = [&] { player.Do("key Escape press"); };
    AwaitControl("Next");
    escape();
    player.Wait(1);
    player.Do("tap Next");
    escape();  // The reward is coming in, and Take is not there yet.
    EXPECT_FALSE(player.CanTap("Take"));
    player.Wait(1);
    EXPECT_EQ(player.Look()["scene"], "Awards");
    EXPECT_EQ(Dollars(), kStartingDollars) << "nothing is paid before the reward shows";

    AwaitControl("Take");
    escape();
    // On through the fade out, and into the fade in of the garage, whose own Escape asks whether to quit.
    for (int presses = 0; presses < 300 && player.Look()["scene"] != "Menu"; ++presses) escape();
    // The scene already reads as Menu here, so this press lands as the garage fades in.
    escape();
    player.Do("until-scene Menu");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Do you want to quit?"));
    EXPECT_EQ(Dollars(), kStartingDollars + kConsolation);
}

class BattleFlowOnAPhone : public BattleFlow {
protected:
    BattleFlowOnAPhone() : BattleFlow({"--set", "device.profile=phone"}) {}
};

TEST_F(BattleFlowOnAPhone, AnAdvertDoublesTheRewardAndTheBattleIsReported) {
    Fight("DeathMatch");
    const int reward = ReachTheReward();
    EXPECT_THAT(player.Look()["device"].get<std::vector<std::string>>(), testing::Contains("Vibrate 20"));
    player.Tap("Double");
    WatchAdvert();
    EXPECT_FALSE(player.CanTap("Double"));
    const Json look = player.Look();
    // The loop runs over a named copy, which keeps the controls alive until it ends.
    for (const Json& control : look["controls"]) {
        if (control["path"].get<std::string>().ends_with("/Take"))
            EXPECT_EQ(control["x"], 640) << "alone, in the middle";
    }
    player.Tap("Take");
    player.Do("until-scene Menu");
    EXPECT_EQ(Dollars(), kStartingDollars + 2 * reward);

    std::vector<std::string> events;
    for (const Json& record : AnalyticsRecords(player.DataFolder())) {
        const std::string name = record["event"];
        // Other events are dropped but order and repeats are kept, so a second scene start or a
        // CarDead for a bot would fail the match below.
        if (name == "scene_start" || name.starts_with("MapLoad") || name == "CarDead") events.push_back(name);
    }
    if (reward == 200) events.emplace_back("CarDead");  // The winner's car lives.
    EXPECT_THAT(events, testing::ElementsAre("scene_start", "MapLoad", "CarDead"));
}

TEST_F(BattleFlowOnAPhone, EscapeWaitsForTheDoublingAdvertAndThenTakesTheDoubledRewardOnce) {
    player.Do("level Awards None vaz2109 0");
    AwaitControl("Next");
    player.Tap("Next");
    AwaitControl("Double");
    player.Tap("Double");
    player.Do("key Escape press");
    // Gives a wrongly accepted Escape time to leave the scene before the check.
    player.Wait(1);
    EXPECT_EQ(player.Look()["scene"], "Awards") << "not from under the advert";
    WatchAdvert();
    player.Do("key Escape press");
    player.Do("until-scene Menu");
    // One doubled consolation: 1000 + 2 * 25 = 1050.
    EXPECT_EQ(Dollars(), kStartingDollars + 2 * kConsolation);
}

}  // namespace
}  // namespace test
