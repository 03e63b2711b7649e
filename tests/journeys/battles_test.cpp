#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

using engine::Vec3;

constexpr int kLongestBattle = 600;

Vec3 PositionOf(const Json& car) { return {car["position"][0], car["position"][1], car["position"][2]}; }

/// Remembers where each living bot has been, a second apart.
class Trails {
public:
    void Record(const Json& cars) {
        for (const Json& car : cars) {
            std::vector<Vec3>& trail = _trails[car["name"]];
            car["dead"] || car["player"] ? trail.clear() : trail.push_back(PositionOf(car));
            if (!trail.empty() && StandOf(trail) > _longestStand) _longestStand = StandOf(trail), _stander = car;
        }
    }

    /// In seconds: the longest that a living bot has stayed within 6 m of one spot.
    int LongestStand() const { return _longestStand; }
    /// That bot as it was at the end of its stand.
    const Json& Stander() const { return _stander; }

    /// Whether any has stayed within 5 m of where it was 30 s ago.
    bool HasLoiterer() const {
        return std::ranges::any_of(_trails, [](const auto& entry) {
            const std::vector<Vec3>& trail = entry.second;
            return trail.size() > 30 && std::all_of(trail.end() - 30, trail.end(), [&](const Vec3& position) {
                       return engine::Distance(position, trail.end()[-31]) < 5;
                   });
        });
    }

private:
    /// Since it last left the spot it has stood at.
    static int StandOf(const std::vector<Vec3>& trail) {
        const auto left = std::find_if(trail.rbegin(), trail.rend(),
                                       [&](const Vec3& place) { return engine::Distance(place, trail.back()) > 6; });
        return static_cast<int>(left - trail.rbegin()) - 1;
    }

    std::map<std::string, std::vector<Vec3>> _trails;
    int _longestStand = 0;
    Json _stander;
};

/// Counts the bots that go down off the floor or into a hole, once for each drop, wrecked on the way or not.
class Falls {
public:
    void Record(const Json& cars) {
        for (const Json& car : cars) {
            const bool isDown = !car["player"] && PositionOf(car).y < kBelowTheFloor;
            bool& wasDown = _isDown[car["name"]];
            _count += isDown && !wasDown;
            wasDown = isDown;
        }
    }
    int Count() const { return _count; }

private:
    static constexpr float kBelowTheFloor = -1.5f;

    std::map<std::string, bool> _isDown;
    int _count = 0;
};

struct Outcome {
    int seconds = 0;
    int longestStand = 0;
    int falls = 0;
    Json stander;
    Json look;

    int Best(const char* column) const {
        int best = 0;
        for (const Json& row : look["battle"]["standings"]) best = std::max<int>(best, row[column]);
        return best;
    }
    int Survivors() const {
        return static_cast<int>(std::ranges::count_if(look["cars"], [](const Json& car) { return !car["dead"]; }));
    }
};

/// Lets the autopilot fight seven bots to the end, which they must come to by hunting.
Outcome PlayOut(Player& player, const std::string& level, const std::string& mode) {
    player.Do("level {} {} vaz2109 7", level, mode);
    player.Do("autopilot on");
    EXPECT_TRUE(player.WaitUntil([](const Json& look) { return look["battle"]["started"]; }, 15));
    Trails trails;
    Falls falls;
    Outcome outcome;
    const bool hadFailed = testing::Test::HasFailure();
    while (++outcome.seconds <= kLongestBattle) {
        player.Wait(1);
        outcome.look = player.Look();
        // Pumpkin Night is lost with the player's car, and its hunters have nobody else to chase.
        if (outcome.look["battle"]["over"] || (mode == "Halloween" && OwnCar(outcome.look)["dead"])) break;
        trails.Record(outcome.look["cars"]);
        falls.Record(outcome.look["cars"]);
        EXPECT_FALSE(trails.HasLoiterer()) << outcome.look["cars"];
        if (outcome.seconds == 20 && mode != "Halloween") EXPECT_GT(outcome.Best("score"), 0) << "nobody has been hit";
        if (testing::Test::HasFailure() && !hadFailed) break;
    }
    EXPECT_LE(outcome.seconds, kLongestBattle);
    player.ExpectNoErrors();
    outcome.longestStand = trails.LongestStand();
    outcome.stander = trails.Stander();
    outcome.falls = falls.Count();
    return outcome;
}

class WheelBattle : public testing::TestWithParam<const char*> {
protected:
    Outcome Play(const std::string& mode, int seed) {
        Player player{{"--seed", std::to_string(seed)}};
        return PlayOut(player, GetParam(), mode);
    }
};

TEST_P(WheelBattle, TimeEndsAfterFiveMinutes) { EXPECT_NEAR(Play("Time", 1).seconds, 300, 2); }

TEST_P(WheelBattle, DeathMatchEndsWithThePlayerWreckedOrAlone) {
    const Outcome outcome = Play("DeathMatch", 2);
    EXPECT_TRUE(OwnCar(outcome.look)["dead"] || outcome.Survivors() == 1);
}

TEST_P(WheelBattle, ScoreEndsAtAThousand) { EXPECT_GE(Play("TillNumberScore", 3).Best("score"), 1000); }

TEST_P(WheelBattle, KillsEndAtFive) { EXPECT_EQ(Play("TillNumberKills", 4).Best("kills"), 5); }

INSTANTIATE_TEST_SUITE_P(Levels, WheelBattle, testing::Values("Arena", "WAR", "BlockPress"),
                         [](const auto& level) { return std::string{level.param}; });

TEST(GiftHunt, BotsRaceForTheGifts) {
    Player player;
    EXPECT_GE(PlayOut(player, "Gift", "CollectItems").Best("race_index"), 3);
}

TEST(FallingFloor, TheAutopilotsBattleComesToItsEnd) {
    Player player;
    const Outcome outcome = PlayOut(player, "BlockBattle", "FirstReachTarget");
    EXPECT_TRUE(OwnCar(outcome.look)["dead"] || PositionOf(OwnCar(outcome.look)).z > 150);
}

TEST(FallingFloor, BotsOutliveTheRingsAndCrossTheBridge) {
    Player player;
    player.Do("level BlockBattle FirstReachTarget vaz2109 7");
    player.Do("place 0 0 200 180 0");  // Out of harm's way, behind the finish.
    const auto twoHaveFinished = [](const Json& look) { return Outcome{.look = look}.Best("race_index") >= 2; };
    EXPECT_TRUE(player.WaitUntil(twoHaveFinished, 100, 1));
    const Json look = player.Look();
    EXPECT_FALSE(look["battle"]["over"]);
    EXPECT_LE(std::ranges::count_if(look["cars"], [](const Json& car) { return PositionOf(car).y < -5; }), 3);
    player.ExpectNoErrors();
}

/// A bot that is wrecked comes back at once; the results count each of its deaths, however many lives it has had.
TEST(BotDeaths, EveryDeathOfABotThatComesBackIsCounted) {
    Player player;
    player.Do("level BlockPress Time vaz2109 7");
    player.Do("autopilot on");
    std::map<std::string, int> deaths;
    std::map<std::string, bool> wasDead;
    Json standings;
    const auto secondLives = [&](const Json& look) {
        bool anyDead = false;
        for (const Json& car : look["cars"]) {
            if (car["player"]) continue;
            const bool isDead = car["dead"];
            deaths[car["name"]] += isDead && !wasDead[car["name"]];
            wasDead[car["name"]] = isDead;
            anyDead |= isDead;
        }
        standings = look["battle"]["standings"];
        return !anyDead && std::ranges::count_if(deaths, [](const auto& bot) { return bot.second >= 2; }) >= 2;
    };
    ASSERT_TRUE(player.WaitUntil(secondLives, 290, 0.05));
    ASSERT_EQ(standings.size(), 8);
    for (const Json& row : standings) {
        if (deaths.contains(row["name"])) EXPECT_EQ(row["deaths"], deaths[row["name"]]) << row;
    }
    player.ExpectNoErrors();
}

/// Sixty whole battles, four of each level and mode, for a release: how long did a living bot stand still at most?
/// Nothing wrecks a bot for standing, so the driving alone must get it loose.
TEST(BotStands, NoLivingBotStaysPutForLongInSixtyBattles) {
    if (!std::getenv("CRUMPLE_ENDURANCE")) GTEST_SKIP() << "a release's measurement";
    const std::vector<std::pair<const char*, const char*>> battles{{"Arena", "Time"},
                                                                   {"Arena", "DeathMatch"},
                                                                   {"Arena", "TillNumberScore"},
                                                                   {"Arena", "TillNumberKills"},
                                                                   {"WAR", "Time"},
                                                                   {"WAR", "DeathMatch"},
                                                                   {"WAR", "TillNumberScore"},
                                                                   {"WAR", "TillNumberKills"},
                                                                   {"BlockPress", "Time"},
                                                                   {"BlockPress", "DeathMatch"},
                                                                   {"BlockPress", "TillNumberScore"},
                                                                   {"BlockPress", "TillNumberKills"},
                                                                   {"Gift", "CollectItems"},
                                                                   {"BlockBattle", "FirstReachTarget"},
                                                                   {"Halloween", "Halloween"}};
    int longest = 0;
    for (int round = 0; round < 4; ++round) {
        for (size_t i = 0; i < battles.size(); ++i) {
            const auto& [level, mode] = battles[i];
            const int seed = 100 * round + static_cast<int>(i) + 1;
            Player player{{"--seed", std::to_string(seed)}};
            const Outcome outcome = PlayOut(player, level, mode);
            longest = std::max(longest, outcome.longestStand);
            const Json& bot = outcome.stander;
            std::cout << fmt::format("{} {} seed {}: {} s; longest stand {} s", level, mode, seed, outcome.seconds,
                                     outcome.longestStand);
            if (!bot.is_null()) {
                std::cout << fmt::format(", {} at {} % with {} parts lost{}", bot["asset"].get<std::string>(),
                                         bot["health"].get<int>(), bot["parts_lost"].get<int>(),
                                         bot["upright"] ? "" : ", on its side or roof");
            }
            std::cout << std::endl;
        }
    }
    std::cout << fmt::format("the longest stand of a living bot: {} s", longest) << std::endl;
    RecordProperty("longest_stand", longest);
}

/// Thirty whole battles on the two floors of cubes, half of them on each: how many bots went off the floor, and how
/// long did a living bot stand still at most? One battle a test, so that several processes can share the thirty out.
class CubeFloors : public testing::TestWithParam<int> {};

TEST_P(CubeFloors, BotsKeepToTheFloorAndKeepMoving) {
    if (!std::getenv("CRUMPLE_ENDURANCE")) GTEST_SKIP() << "a release's measurement";
    constexpr const char* kPressModes[]{"Time", "DeathMatch", "TillNumberScore", "TillNumberKills"};
    const int battle = GetParam();
    const bool isPress = battle % 2 == 1;
    const std::string level = isPress ? "BlockPress" : "BlockBattle";
    const std::string mode = isPress ? kPressModes[battle / 2 % 4] : "FirstReachTarget";
    Player player{{"--seed", std::to_string(1000 + battle)}};
    const Outcome outcome = PlayOut(player, level, mode);
    std::cout << fmt::format("battle {} {} {}: {} s; {} falls; longest stand {} s", battle, level, mode,
                             outcome.seconds, outcome.falls, outcome.longestStand)
              << std::endl;
    RecordProperty("falls", outcome.falls);
    RecordProperty("longest_stand", outcome.longestStand);
}

INSTANTIATE_TEST_SUITE_P(Thirty, CubeFloors, testing::Range(0, 30));

}  // namespace
}  // namespace test
