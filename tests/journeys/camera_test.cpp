#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "content/levels/levels.h"
#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

/// Neither inside the car nor with none of it in sight, in any frame.
void ExpectTheCarInSight(const Json& seen, const std::string& where = "") {
    EXPECT_EQ(seen["inside_car"], 0) << where << seen;
    EXPECT_EQ(seen["out_of_view"], 0) << where << seen;
}

/// Starts a drive alone in the level and mode, puts the car there and holds the key.
void DriveAlone(Player& player, std::string_view levelAndMode, std::string_view car, std::string_view place,
                std::string_view key) {
    player.Do("level {} {} 0", levelAndMode, car);
    player.Do("place {}", place);
    player.Do("key {} down", key);
}

/// A circle that the car drives round, from six starts each way, at a height from which it settles on the ground.
struct Lap {
    float radius;
    bool scrapesTheWall = false;  ///< Steers outward, into the wall that stands just beyond.
};

/// Where a level's walls and obstacles stand.
struct Course {
    std::string level;
    std::string mode;
    float height;
    std::vector<Lap> laps;
};

// The laps keep to the ground between props, so that no start is inside one.
const Course kCourses[] = {
    {"Arena", "None", 0.5f, {{104, true}, {82}, {60}}},    {"WAR", "None", 8, {{128, true}, {44}, {31}}},
    {"BlockPress", "None", 1, {{58, true}, {25}}},         {"BlockBattle", "FirstReachTarget", 1, {{100, true}, {50}}},
    {"Gift", "CollectItems", 1, {{95, true}, {58}, {76}}}, {"Halloween", "Halloween", 1, {{124, true}, {66}, {112}}},
};

class Sight : public testing::TestWithParam<Course> {};

TEST_P(Sight, NoWallOrRockComesBetweenTheCameraAndTheCar) {
    const Course& course = GetParam();
    Player player;
    for (const Lap& lap : course.laps) {
        // A whole car for each lap: a wreck has a screen of its own in front of it.
        player.Do("level {} {} vaz2109 0", course.level, course.mode);
        player.Do("key Up down");
        for (const int way : {1, -1}) {
            // Clockwise the wall is on the left.
            const std::string steer = way > 0 ? "Left" : "Right";
            if (lap.scrapesTheWall) player.Do("key {} down", steer);
            for (int start = 0; start < 6; ++start) {
                const float angle = 30.f + start * 60.f + (way > 0 ? 0.f : 25.f);
                const float x = lap.radius * std::sin(angle * engine::kDegToRad);
                const float z = lap.radius * std::cos(angle * engine::kDegToRad);
                player.Do("place {} {} {} {} 14", x, course.height, z, angle + way * 90);
                const Json seen = player.Do("sight 1.5");
                const std::string where = fmt::format("lap {} from {}: ", lap.radius, angle);
                EXPECT_EQ(seen["blocked"], 0) << where << seen;
                ExpectTheCarInSight(seen, where);
            }
            if (lap.scrapesTheWall) player.Do("key {} up", steer);
        }
    }
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(EveryBattleLevel, Sight, testing::ValuesIn(kCourses),
                         [](const auto& info) { return info.param.level; });

/// The car backs into something that stands close behind it, where an orbit view has no room.
struct Backing {
    std::string name;
    std::string level;
    std::string place;
    bool flyPast = false;  ///< Loose props, which may tumble past the view for a moment.
};

const Backing kBackings[] = {
    {"ArenaWall", "Arena None", "0 1 98 180 0"},
    {"GiftTent", "Gift CollectItems", "37.6 1 80.7 205 0"},
    {"CrashWall", "Crash None", "-66 1 89 180 0"},
    {"HalloweenPortal", "Halloween Halloween", "5.9 1 106 180 0"},
    // Light and loose: knocked up against the back of the car.
    {"ArenaBarrels", "Arena None", "55.2 1 55.2 225 0", true},
};

class ViewInsideTheCar : public testing::TestWithParam<Backing> {};

TEST_P(ViewInsideTheCar, NeverWhenTheCarBacksIntoSomething) {
    const Backing& backing = GetParam();
    Player player;
    DriveAlone(player, backing.level, "vaz2109", backing.place, "S");
    const Json backingUp = player.Do("sight 3");
    ExpectTheCarInSight(backingUp);
    if (!backing.flyPast) EXPECT_EQ(backingUp["blocked"], 0) << backingUp;
    player.Do("key S up");
    player.Do("key W down");
    ExpectTheCarInSight(player.Do("sight 2"));
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Props, ViewInsideTheCar, testing::ValuesIn(kBackings),
                         [](const auto& info) { return info.param.name; });

TEST(ViewInsideTheCar, NeverInAWreckAliveOrDead) {
    Player player;
    player.Do("level Arena None vaz2109 0");
    for (int crash = 0; crash < 6; ++crash) {
        player.Do("place 0 1 80 0 30");
        player.Wait(2);
    }
    const Json wreck = OwnCar(player.Look());
    ASSERT_GT(wreck["dent"], 1) << wreck;
    ASSERT_FALSE(wreck["dead"]) << wreck;

    player.Do("place 0 1 60 90 0");
    player.Do("key W down");
    ExpectTheCarInSight(player.Do("sight 3"));
    player.Do("key W up");
    player.Do("place 0 1 98 180 0");
    player.Do("key S down");
    ExpectTheCarInSight(player.Do("sight 3"));
    player.Do("key S up");

    // A dead car no longer counts as a car to the scenery, but the camera still shows it from outside.
    for (int crash = 0; crash < 4 && !OwnCar(player.Look())["dead"]; ++crash) {
        player.Do("place 0 1 80 0 30");
        player.Wait(2);
    }
    ASSERT_TRUE(OwnCar(player.Look())["dead"]);
    const Json dead = player.Do("sight 2");
    ExpectTheCarInSight(dead);
    EXPECT_EQ(dead["blocked"], 0) << dead;
    player.ExpectNoErrors();
}

// The ghost train is a loose body, but far heavier than the car that it throws aside: the view keeps out of both.
TEST(ViewInsideTheCar, NeverWhenTheGhostTrainHitsIt) {
    Player player;
    player.Do("level Halloween None vaz2109 0");
    player.Do("place 0 0.1 -95 0 0");
    const auto trainIsOut = [&](const Json&) { return !player.Do("find GhostTrain")["positions"].empty(); };
    ASSERT_TRUE(player.WaitUntil(trainIsOut, 25, 0.1));
    const int health = OwnCar(player.Look())["health"];
    const Json hit = player.Do("sight 4");
    ASSERT_LT(OwnCar(player.Look())["health"], health) << "the train went by";
    ExpectTheCarInSight(hit);
    player.ExpectNoErrors();
}

// The press leaves no room over the roof: the view stands clear behind the car's end, under the plate.
class UnderAPress : public testing::TestWithParam<std::string> {};

TEST_P(UnderAPress, TheViewStaysOutOfTheCarThatItCrushes) {
    Player player;
    player.Do("level BlockPress Time {} 0", GetParam());
    const Json crushed = player.Do("sight 19");
    ASSERT_TRUE(OwnCar(player.Look())["dead"]) << "a car standing still on its starting point is crushed";
    ExpectTheCarInSight(crushed);
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(ViewInsideTheCar, UnderAPress, testing::Values("vaz2109", "Volvotruck"));

/// Where the player cycles through the views: far, the driver's own, and back to the near one.
struct Switching {
    std::string name;
    std::string car;
    std::string place;
    std::string key;  ///< Held meanwhile.
};

const Switching kSwitchings[] = {
    {"Driving", "vaz2109", "0 1 20 0 10", "W"},
    {"DrivingATruck", "Volvotruck", "0 1 20 0 10", "W"},
    {"BackedUpToTheWall", "vaz2109", "0 1 98 180 0", "S"},
    {"TruckBackedUpToTheWall", "Volvotruck", "0 1 96 180 0", "S"},
};

class ViewSwitch : public testing::TestWithParam<Switching> {};

TEST_P(ViewSwitch, NeverShowsTheInsideOfTheCarNorLosesIt) {
    const Switching& switching = GetParam();
    Player player;
    DriveAlone(player, "Arena None", switching.car, switching.place, switching.key);
    player.Wait(1);
    // Slowly, then as fast as the player can press.
    for (const double between : {1.2, 1.2, 0.15, 0.15}) {
        for (const std::string view : {"far", "driver's", "near"}) {
            player.Do("key C press");
            const Json seen = player.Do("sight {}", between);
            ExpectTheCarInSight(seen, fmt::format("into the {} view, {} s apart: ", view, between));
            EXPECT_EQ(seen["blocked"], 0) << view << seen;
        }
    }
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(ArenaCars, ViewSwitch, testing::ValuesIn(kSwitchings),
                         [](const auto& info) { return info.param.name; });

// Floating crates tumble round the car that drives through them.
TEST(ViewInsideTheCar, NeverAmongFloatingCrates) {
    Player player;
    player.Do("level ShortSandBox None vaz2109 0");
    player.Do("key W down");
    for (const std::string start : {"0 1 -65 0 16", "-24 1 36 0 16"}) {
        player.Do("place {}", start);
        ExpectTheCarInSight(player.Do("sight 5"), start + ": ");
    }
    player.ExpectNoErrors();
}

TEST(SightCourses, CoverEveryBattleLevel) {
    std::set<std::string> courses;
    for (const Course& course : kCourses) courses.insert(course.level);
    for (const content::LevelInfo& level : content::Levels()) {
        if (level.HasBots()) EXPECT_TRUE(courses.contains(level.Name())) << level.Name();
    }
}

}  // namespace
}  // namespace test
