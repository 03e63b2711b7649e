#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "content/levels/levels.h"
#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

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
    {"Arena", "None", 0.5f, {{104, true}, {82}, {33}}},    {"WAR", "None", 8, {{128, true}, {44}, {31}}},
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
                EXPECT_EQ(seen["blocked"], 0) << "lap " << lap.radius << " from " << angle << ": " << seen;
            }
            if (lap.scrapesTheWall) player.Do("key {} up", steer);
        }
    }
    player.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(EveryBattleLevel, Sight, testing::ValuesIn(kCourses),
                         [](const auto& info) { return info.param.level; });

TEST(SightCourses, CoverEveryBattleLevel) {
    std::set<std::string> courses;
    for (const Course& course : kCourses) courses.insert(course.level);
    for (const content::LevelInfo& level : content::Levels()) {
        if (level.HasBots()) EXPECT_TRUE(courses.contains(level.Name())) << level.Name();
    }
}

}  // namespace
}  // namespace test
