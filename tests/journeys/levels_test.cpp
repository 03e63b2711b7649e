/*
 * Walks the level table to check its files and texts, then loads the levels with bots in a real
 * game. A last test drives through a wall.
 */
#include "content/levels/levels.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "tests/support/player.h"

namespace test {
namespace {

using content::LevelInfo;
using engine::Assets;

TEST(LevelTable, EveryLevelHasItsCardAndItsTexts) {
    const Json texts = Json::parse(Assets::Read("text/levels.json"));
    for (const LevelInfo& level : content::Levels()) {
        EXPECT_TRUE(Assets::Exists(level.CardFile())) << level.Name();
        EXPECT_TRUE(texts.contains(level.TitleKey()) && texts.contains(level.DescriptionKey())) << level.Name();
    }
}

TEST(LevelTable, EveryBattleStartsWithItsCarsStandingUnharmed) {
    Player player;
    for (const LevelInfo& level : content::Levels()) {
        if (!level.HasBots()) continue;
        // Wheel levels are started in Time instead of the mode in their own entry.
        const auto mode = level.kind == content::LevelKind::Wheel ? game::CompetitionType::Time : level.mode;
        player.Do("level {} {} Volvotruck 7", level.Name(), ToString(mode));
        player.Wait(2);
        const Json look = player.Look();
        for (const Json& car : look["cars"]) {
            // A height above -1 shows that the car has not fallen through the ground.
            EXPECT_TRUE(car["upright"] && car["health"] == 100 && car["position"][1] > -1) << level.Name() << car;
            // Cars must stand still just while the battle has not started; after that they may
            // drive.
            if (!look["battle"]["started"]) EXPECT_LT(car["speed"], 0.5) << level.Name() << car;
        }
    }
    player.ExpectNoErrors();
}

TEST(WarZone, ACarBurstsThroughABrickWall) {
    Player player;
    player.Do("level WAR None vaz2109 0");
    const size_t walls = player.Do("find WholeWall")["positions"].size();
    // At speed 20 the car could cover 30 in 1.5 s, from x = 15 to 45; passing 36 leaves room for
    // what the wall takes.
    player.Do("place 15 2.2 0 90 20");
    player.Wait(1.5);
    EXPECT_EQ(player.Do("find WholeWall")["positions"].size(), walls - 1);
    EXPECT_GT(OwnCar(player.Look())["position"][0], 36);
    player.ExpectNoErrors();
}

}  // namespace
}  // namespace test
