#include "game/battle/game_controller.h"
#include "game/battle/roster/car_spawner.h"
#include "game/battle/roster/spawn_point.h"
#include "game/event_scenes/cube_battle/cube_base.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/drive/car_controller.h"
#include "tests/support/log_capture.h"
#include "tests/support/running_game.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The floor with the presses, and nobody but the player on it.
class PressFloor : public RunningGame {
protected:
    PressFloor() {
        Launch();
        AwaitScene("Menu");
        SaveManager::SetCompetitionType(CompetitionType::Time);
        VarStatic::SpawnBot = false;
        GoTo("BlockPress");
    }

    static CarSpawner::Points& Points() { return CarSpawner::Instance->SafeSpawnPositions; }
    /// Three, and none of them the one that the player's car stands on.
    static void KeepThree() {
        const Vec3 player = GameController::Instance->PlayerCarController->Object().Position();
        std::erase_if(Points(),
                      [&](Ref<SpawnPoint> point) { return Distance(point->Object().Position(), player) < 5; });
        Points().resize(3);
    }
    static Vec3 PutBack() { return CarSpawner::Instance->GetSafeSpawnPosition(); }
};

/// A press comes down 3.1 s after it is put over a marked cube, and then every 6.2 s.
TEST_F(PressFloor, ACarIsPutBackWhereNoPressIsMarkedOrElseWhereThePressComesDownLast) {
    KeepThree();
    const std::array<Vec3, 3> places{Points()[0]->Object().Position(), Points()[1]->Object().Position(),
                                     Points()[2]->Object().Position()};
    Points()[0]->_cube->PrepareToDisconnect(false);
    RunSeconds(0.1);
    EXPECT_EQ(PutBack(), places[1]) << "the first point that is not marked";

    RunSeconds(3.5);
    Points()[1]->_cube->PrepareToDisconnect(false);
    RunSeconds(1);
    Points()[2]->_cube->PrepareToDisconnect(false);
    struct Case {
        double at;  ///< Seconds since the first was marked.
        int point;
    };
    // Their presses come down at 3.1, 9.3 and 15.5 s, at 6.7 and 12.9 s, and at 7.7 and 13.9 s.
    double now = 4.6;
    for (const Case& each : {Case{4.7, 0}, Case{7.2, 1}, Case{8.5, 2}, Case{9.8, 0}}) {
        SCOPED_TRACE(fmt::format("at {} s", each.at));
        RunSeconds(each.at - now);
        now = each.at;
        EXPECT_EQ(PutBack(), places[each.point]);
    }
}

TEST_F(PressFloor, ALevelWithoutPointsPutsTheCarInTheMiddleAndSaysSo) {
    const LogCapture log;
    Points().clear();
    EXPECT_EQ(PutBack(), Vec3{});
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace test
