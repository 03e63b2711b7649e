#include <gmock/gmock.h>

#include "tests/support/party.h"

namespace test {
namespace {

using testing::AllOf, testing::Ge, testing::Le;

constexpr double kBottom = -13.2;

/// By name, those that are marked or out of place.
Json Cubes(Player& player) { return player.Do("cubes")["cubes"]; }

/// Of the arena, without the drop hammer behind it.
Json Presses(Player& player) {
    Json heads = player.Do("find PressMoving")["positions"];
    heads.erase(std::remove_if(heads.begin(), heads.end(), [](const Json& head) { return head[2] < -70; }),
                heads.end());
    return heads;
}

bool AreAt(const Json& cubes, double height) {
    const auto isThere = [=](const Json& cube) { return std::abs(cube[1].get<double>() - height) < 0.15; };
    return !cubes.empty() && std::all_of(cubes.begin(), cubes.end(), isThere);
}

bool IsOver(const Json& thing, const Json& cube, double reach) {
    return std::abs(thing[0].get<double>() - cube[0].get<double>()) < reach &&
           std::abs(thing[2].get<double>() - cube[2].get<double>()) < reach;
}

TEST(BlockPress, AWaveIsMarkedCrushesSinksAndReturns) {
    Player player;
    player.Do("level BlockPress None vaz2109 0");
    player.Do("place 0 0.2 0 0 0");
    player.Wait(13);
    EXPECT_TRUE(Cubes(player).empty());
    ASSERT_TRUE(player.WaitUntil([&](const Json&) { return !Cubes(player).empty(); }, 3, 0.1));

    const Json wave = Cubes(player);
    EXPECT_THAT(wave.size(), AllOf(Ge(3u), Le(5u)));
    EXPECT_TRUE(wave.contains("Cube6_6")) << "the one under the car";
    EXPECT_EQ(Presses(player).size(), wave.size());

    player.Wait(4.5);
    EXPECT_TRUE(AreAt(Cubes(player), 0));
    EXPECT_TRUE(OwnCar(player.Look())["dead"]);
    EXPECT_GT(OwnCar(player.Look())["dent"], 0.15);

    player.Wait(4);
    EXPECT_TRUE(AreAt(Cubes(player), kBottom));
    player.Wait(5);
    EXPECT_TRUE(Cubes(player).empty());
    EXPECT_TRUE(Presses(player).empty());
    player.Wait(2);
    EXPECT_FALSE(Cubes(player).empty()) << "the next wave";
    player.ExpectNoErrors();
}

TEST(BlockPress, BotsSteerRoundTheHoles) {
    constexpr int kWaves = 14;
    Player player;
    player.Do("level BlockPress Time vaz2109 7");
    player.Do("autopilot on");
    int falls = 0;
    Json before = player.Look();
    const auto countFalls = [&](const Json& look) {
        for (const Json& car : look["cars"]) {
            // A bot that burns is put straight back on a spawn point.
            const Json was = CarNamed(before, car["name"]);
            falls += !car["player"] && was["position"][1] < -1.5 && !IsOver(car["position"], was["position"], 5);
        }
        before = look;
        return false;
    };
    player.WaitUntil(countFalls, 15 * kWaves, 0.1);
    // Some are pushed in. Bots that take no notice of the holes fall about twice in a wave.
    EXPECT_LT(falls, 1.35 * kWaves);
    player.ExpectNoErrors();
}

/// Twenty battles of five minutes in which the player stands still and buys every respawn: none may be crushed, or
/// drop through the floor, within 5 s of coming back, and the camera never loses sight of the car while it is alive,
/// nor stands inside it. One battle a test, so that shards can share them out.
class StandingStill : public testing::TestWithParam<int> {};

TEST_P(StandingStill, ARespawnedCarIsNotPutUnderAPressNorLostToTheCamera) {
    if (!std::getenv("CRUMPLE_ENDURANCE")) GTEST_SKIP() << "a release's measurement";
    constexpr double kGrace = 5;
    Player player{{"--seed", std::to_string(GetParam() + 1)}};
    player.Do("level BlockPress Time vaz2109 7");
    int respawns = 0, crushed = 0, inside = 0;
    // Frames with none of the live car in sight: under a press that comes down on it, within half a second of its
    // death or of the blow, and at any other time.
    int atACrush = 0, outOfView = 0, lastQuarter = 0;
    Json lastSeen;
    double seconds = 0, back = -kGrace;
    bool wasDead = false;
    int health = 100;
    while (seconds < 320) {
        const Json seen = player.Do("sight 0.25");
        seconds += 0.25;
        inside += seen["inside_car"].get<int>();
        const Json look = player.Look();
        const bool isDead = OwnCar(look)["dead"];
        const bool hurt = std::exchange(health, OwnCar(look)["health"].get<int>()) > health;
        const auto byAPress = [](const Json& sight) {
            if (sight["out_of_view"] == 0) return false;
            const Json& by = sight["first_out_of_view"]["by"];
            return by == "Face" || by == "PressMoving";
        };
        const bool pressedDown = hurt && (byAPress(seen) || (lastQuarter > 0 && byAPress(lastSeen)));
        if ((isDead && !wasDead) || pressedDown) {
            atACrush += std::exchange(lastQuarter, 0) + seen["out_of_view"].get<int>();
        } else {
            if (lastQuarter > 0) std::cout << "out of view: " << lastSeen["first_out_of_view"].dump() << std::endl;
            outOfView += std::exchange(lastQuarter, seen["out_of_view"].get<int>());
            lastSeen = seen;
        }
        if (look["battle"]["over"]) break;
        if (!isDead && wasDead) back = seconds;
        if (isDead && !wasDead && seconds - back < kGrace) {
            ++crushed;
            std::cout << fmt::format("crushed {:.2f} s after coming back at {}", seconds - back,
                                     OwnCar(look)["position"].dump())
                      << std::endl;
        }
        respawns += isDead && player.Try("tap Respawn")["ok"];
        wasDead = isDead;
    }
    outOfView += lastQuarter;
    std::cout << fmt::format(
                     "battle {}: {} respawns, {} crushed within {} s, {} frames out of view ({} more at a crush), {} "
                     "inside the car",
                     GetParam(), respawns, crushed, kGrace, outOfView, atACrush, inside)
              << std::endl;
    RecordProperty("respawns", respawns);
    RecordProperty("crushed", crushed);
    RecordProperty("out_of_view", outOfView);
    EXPECT_EQ(crushed, 0);
    EXPECT_EQ(outOfView, 0);
    EXPECT_EQ(inside, 0);
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Twenty, StandingStill, testing::Range(0, 20));

/// The same cubes at the same heights, each under a press that is at about the same point of its stroke.
bool SeeTheSame(Player& first, Player& second, double height) {
    const Json cubes = Cubes(first), theirCubes = Cubes(second);
    const Json presses = Presses(first), theirPresses = Presses(second);
    if (!AreAt(cubes, height) || !AreAt(theirCubes, height) || cubes.size() != theirCubes.size()) return false;
    if (presses.size() != cubes.size() || theirPresses.size() != cubes.size()) return false;
    for (const auto& cube : cubes.items()) {
        if (!theirCubes.contains(cube.key())) return false;
    }
    return std::equal(presses.begin(), presses.end(), theirPresses.begin(), [](const Json& a, const Json& b) {
        return IsOver(a, b, 0.01) && std::abs(a[1].get<double>() - b[1].get<double>()) < 3;
    });
}

TEST(BlockPress, PlayersSeeTheSameFloorAfterALateJoinAndAChangeOfMaster) {
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    Player& cat = party.Add("Cat");
    party.CreateRoom(ann, "BlockPress", "Pit");
    party.Tap(ann, "Start");
    party.JoinRoom(bob, "Pit");
    party.Until("a wave for both", [&] { return SeeTheSame(ann, bob, 0); });
    const Json wave = Cubes(ann);

    party.JoinRoom(cat, "Pit");
    party.Until("the holes for the late one", [&] { return SeeTheSame(ann, cat, kBottom); });
    EXPECT_TRUE(Cubes(cat).contains(wave.begin().key())) << "it is still the wave that was under way";

    ann.ExpectNoErrors();
    ann.Quit();
    party.Dismiss(ann);
    party.Until("the floor back in place", [&] {
        return Cubes(bob).empty() && Cubes(cat).empty() && Presses(bob).empty() && Presses(cat).empty();
    });
    party.Until("the new master's wave", [&] { return SeeTheSame(bob, cat, 0); });
    party.Until("its holes", [&] { return SeeTheSame(bob, cat, kBottom); });
    bob.ExpectNoErrors();
    cat.ExpectNoErrors();
}

}  // namespace
}  // namespace test
