/*
 * Plays out ways to win or lose a level: a pit, a finish, laps, an obstacle and a timer, and also
 * checks a respawn zone. Goal components are wired to the fixture's three panels, then cars,
 * crates or time set them off, and Shown and Unlocked give the outcome. Shown joins the names of
 * the active panels, so "win" also proves that the HUD is gone.
 */
#include "game/event_scenes/goals/level_goals.h"
#include "game/event_scenes/goals/timer.h"
#include "platform/storage/preferences.h"
#include "tests/game/event_scenes/stage_fixture.h"

using namespace engine;
using namespace game;
using namespace test;
using platform::Preferences;

namespace {

/// In the scene with build index 2.
class Goals : public StageFixture {
protected:
    Goals() {
        for (const char* name : {"First", "Second"}) World::RegisterScene(name, [](Scene&) {});
        // The loaded scene decides what a win stores under "levels": build index 2 plus one, so 3.
        World::LoadSceneNow("Second");
        _win = AddPanel(false);
        _lose = AddPanel(false);
        _hud = AddPanel(true);
    }

    std::string Shown() const {
        return std::string(_win->IsActive() ? "win" : "") + (_lose->IsActive() ? "lose" : "") +
               (_hud->IsActive() ? "hud" : "");
    }
    static int Unlocked() { return Preferences::GetInt("levels"); }

    void AddPit(int enemies) {
        DeadZone& pit = AddZone({}).Add<DeadZone>();
        pit.WinPanel = _win;
        pit.LosePanel = _lose;
        pit.HUD_Panel = _hud;
        pit.CounterEnemyDeath = enemies;
    }
    static void DropEnemy() { AddCrate({}).Object().SetTag("Enemy"); }

    Ref<SceneObject> _win, _lose, _hud;
};

}  // namespace

TEST_F(Goals, ThePitWinsWithItsLastEnemy) {
    AddPit(2);
    DropEnemy();
    RunSeconds(1);
    EXPECT_EQ(Shown(), "hud");
    DropEnemy();
    RunFrames(4);
    EXPECT_EQ(Shown(), "win");
    EXPECT_EQ(Unlocked(), 3);
}

TEST_F(Goals, ThePitIsLostByFallingInFirst) {
    AddPit(1);
    AddCar({});
    // This enemy alone would win a pit that counts 1, but with the car in it the loss stands.
    DropEnemy();
    RunFrames(4);
    EXPECT_EQ(Shown(), "lose");
    EXPECT_EQ(Unlocked(), 0);
}

TEST_F(Goals, AFinishWantsATaggedColliderAndNeverLocksLevelsAgain) {
    // Already above the 3 that this level would store, so the win must keep the 7.
    Preferences::SetInt("levels", 7);
    FinishTrigger& finish = AddZone({}).Add<FinishTrigger>();
    finish.WinPanel = _win;
    finish.HUD_Panel = _hud;
    RigidBody& car = AddCar();
    car.Object().AddChild("Untagged", {0, 0, 50}).Add<BoxCollider>();
    RunFrames(4);
    EXPECT_EQ(Shown(), "hud");
    Visit(car, {});
    EXPECT_EQ(Shown(), "win");
    EXPECT_EQ(Unlocked(), 7);
}

TEST_F(Goals, OnlyWholeLapsCount) {
    const Vec3 lineAt{}, halfwayAt{50, 0, 0};
    RoadTrigger& line = AddZone(lineAt).Add<RoadTrigger>();
    RoadTrigger& halfway = AddZone(halfwayAt).Add<RoadTrigger>();
    line.otherTrigger = halfway.Object();
    line.CircleCounter = 1;
    line.FinishPanel = _win;
    line.HUD = line.Parking = _hud;
    halfway.otherTrigger = line.Object();
    halfway.CircleCounter = 9;

    RigidBody& car = AddCar();
    // The second touch of the line does not count, as the halfway zone was not passed in between.
    // With CircleCounter at 1, the first whole lap still leaves the HUD up, and the next one,
    // closed below, wins.
    for (const Vec3& place : {lineAt, Vec3(20), lineAt, halfwayAt, lineAt, halfwayAt}) Visit(car, place);
    EXPECT_EQ(Shown(), "hud");
    Visit(car, lineAt);
    EXPECT_EQ(Shown(), "win");
    EXPECT_EQ(Unlocked(), 3);
}

TEST_F(Goals, TouchingTheObstacleLoses) {
    ObjectCollision& cone = AddBlock({}, Vec3(1)).Add<ObjectCollision>();
    cone.LoserPanel = _lose;
    cone.RoadTrigger = AddPanel(true);
    cone.HUD = _hud;
    AddCrate({0, 1, 0});
    AddCar({0, 0, -5}, {0, 0, 5});
    // At 5 m/s the car has come 2.5 m, to z = -2.5, and does not touch yet. The crate dropped on
    // the obstacle has not lost the level.
    RunSeconds(0.5);
    EXPECT_EQ(Shown(), "hud");
    RunSeconds(1);
    EXPECT_EQ(Shown(), "lose");
    EXPECT_FALSE(cone.RoadTrigger->IsActive());
}

TEST_F(Goals, TheTimerRunsOutAndStaysOut) {
    game::Timer& timer = World::Create("Timer").Add<game::Timer>();
    timer.time = 62;
    timer.timerText = World::Create("Label").Add<ui::Label>();
    timer.GameOverPanel = _lose;
    timer.HUDPanel = _hud;
    // 62 - 0.5 = 61.5 shows as 01 : 01, rounded down. The longer wait after it ends 1.5 seconds
    // past zero, where the text must hold at 00:00.
    RunSeconds(0.5);
    EXPECT_EQ(timer.timerText->Text(), "01 : 01");
    RunSeconds(63);
    EXPECT_EQ(timer.timerText->Text(), "00:00");
    EXPECT_EQ(Shown(), "lose");
}

TEST_F(Goals, ARespawnZoneMovesTheWholeCarAndKeepsItsSpeed) {
    AddZone({}).Add<RespawnZone>().RespawnPoint = World::Create("Point", {100, 0, 0});
    RigidBody& car = AddCar({0, -5, 0}, {0, 5, 0});
    RunSeconds(1);
    EXPECT_EQ(car.Position().x, 100);
    EXPECT_EQ(car.Velocity(), Vec3(0, 5, 0));
    // The child keeps its offset, so the car moved as a whole and not just the part that touched
    // the zone.
    EXPECT_EQ(car.Object().Child(0).LocalPosition(), Vec3(0, 0.2f, 0));
}
