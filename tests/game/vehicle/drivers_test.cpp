/*
 * Puts computer drivers into simulated cars and checks how they follow paths, chase prey and free
 * themselves when stuck. The fixture builds paths and bots inside a construction scope, so that
 * their fields are filled in before the scope ends. Path drivers are not handed a path, so one has
 * to exist before they are added; pursuit bots are given their target directly. Bots also hold
 * still until the countdown ends or UnfreezeMove is called.
 */
#include "content/cars/car_tuning.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/vehicle/ai/drift_ai_control.h"
#include "game/vehicle/ai/pursuit_ai_control.h"
#include "game/vehicle/ai/race_ai_control.h"
#include "game/vehicle/drive/car_drift_mode.h"
#include "tests/support/proving_ground.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

class Drivers : public ProvingGround {
protected:
    static AIPath& AddPath(const std::vector<Vec3>& points, bool looped, float speedLimit = 22) {
        const Construction untilSetUp;
        auto& path = World::Create("Path").Add<AIPath>();
        path.LoopedPath = looped;
        path.AIConfigAsset = std::make_shared<BaseAIConfigAsset>();
        for (const Vec3& point : points)
            path.Waypoints.push_back({path.Object().AddChild("Point", point), 4, 4, speedLimit});
        return path;
    }

    // Corners run from the origin along z, across x and back down z. A looped path adds the fourth
    // side: with side 10 its length is 40, and 30 when open.
    static std::vector<Vec3> Square(float side) { return {{0, 0, 0}, {0, 0, side}, {side, 0, side}, {side, 0, 0}}; }

    static PursuitAIControl& AddBot(CarController& car, CarController& prey) {
        const Construction untilSetUp;
        auto& bot = car.Object().Add<PursuitAIControl>();
        bot._useNavMesh = false;
        // Puts the next search for an enemy beyond the length of these tests, so the target set
        // below stays the target.
        bot.timeToCheckNextEnemy = 1000;
        bot.SetTargetRB(*prey.RB());
        return bot;
    }
};

TEST_F(Drivers, APathWrapsOrEndsAndPassesThroughItsWaypoints) {
    const AIPath& loop = AddPath(Square(10), true, 200);
    EXPECT_EQ(loop.Length(), 40);
    // On a loop the distance wraps: 45 on a length of 40 is the same place as 5.
    EXPECT_EQ(loop.GetRoutePoint(45).Position, loop.GetRoutePoint(5).Position);
    EXPECT_EQ(loop.GetRoutePoint(20).Position, Vec3(10, 0, 10));
    EXPECT_NEAR(loop.GetRoutePoint(35).Direction.x, -1, 0.01f);
    // The waypoints ask for 200, but a route point reports at most 150.
    EXPECT_EQ(loop.GetRoutePoint(35).SpeedLimit, 150);

    const AIPath& open = AddPath(Square(10), false);
    EXPECT_EQ(open.Length(), 30);
    // An open path does not wrap: 45 lies past its length of 30 and gives the last waypoint.
    EXPECT_EQ(open.GetRoutePoint(45).Position, Vec3(10, 0, 0));
    EXPECT_EQ(AIPath::FirstPath, &loop);
}

TEST_F(Drivers, WithoutAUsablePathADriverSwitchesItselfOff) {
    CarController& car = AddCar();
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto& driver = car.Object().Add<RaceAIControl>();
        RunFrames(3);
        EXPECT_FALSE(driver.IsEnabled());
        // The first attempt has no path at all; the second finds one whose single waypoint gives
        // no direction to drive in.
        if (attempt == 0) AddPath({{0, 0, 5}}, true);
    }
    expectedErrors = 2;
}

TEST_F(Drivers, TheRacerPassesAParkedCarAndStopsAtTheEndOfAnOpenPath) {
    AddPath({{0, 0, 0}, {0, 0, 60}, {0, 0, 120}, {30, 0, 170}}, false, 8);
    // Stands almost on the line between the waypoints, so the racer has to steer round it. The
    // full health checked at the end shows that it was not hit.
    CarController& parked = AddCar("vaz2109", {0.5f, 0, 60});
    CarController& car = AddCar();
    auto& driver = car.Object().Add<RaceAIControl>();
    EXPECT_TRUE(RunUntil([&] { return driver.HandBrake(); }, 60));
    RunSeconds(5);
    EXPECT_LT(Distance(car.Object().Position(), {30, 0, 170}), 10);
    EXPECT_LT(car.CurrentSpeed(), 0.1f);
    EXPECT_EQ(parked.CarHealth()->PersantageHealth(), 100);
}

TEST_F(Drivers, TheRacerAndTheDrifterLapACircuit) {
    const AIPath& path = AddPath(Square(80), true);
    // Starts at the corner opposite the drifter, half a lap away, which keeps the two cars apart.
    CarController& racing = AddCar("Supra", {80, 0, 80});
    CarController& drifting = AddCar("Mustang");
    content::DriftTuning().ApplyTo(drifting);
    const PositioningAIControl* drivers[] = {&racing.Object().Add<RaceAIControl>(),
                                             &drifting.Object().Add<DriftAIControl>()};
    // The rig is added after the path driver on purpose: it must leave that driver in control.
    AddRig(racing);
    EXPECT_EQ(racing.CarControl, drivers[0]) << "the player does not take over from a path driver";

    float widestSlide = 0;
    for (int step = 0; step < 300; ++step, RunSeconds(0.2)) {
        widestSlide = std::max(widestSlide, std::abs(drifting.VelocityAngle()));
        for (const auto* driver : drivers)
            ASSERT_LT(Distance(driver->Object().Position(), driver->ProgressPoint().Position), 14);
    }
    // A lap is 320 long, so each driver has to make more than 640 of progress within the 60
    // simulated seconds.
    for (const auto* driver : drivers) EXPECT_GT(driver->ProgressDistance(), path.Length() * 2);
    EXPECT_GT(widestSlide, 20);
}

TEST_F(Drivers, ABotWaitsForTheCountdownAndForSightOfItsPreyAndThenRamsIt) {
    CarController& prey = AddCar("vaz2109", {20, 0, 50});
    CarController& facing = AddCar("Volga");
    // Faces away from the prey, which is 50 behind it, so it has to stay put with the hand brake
    // on even after the countdown.
    CarController& turnedAway = AddCar("Volga", {20, 0, 100});
    AddBot(facing, prey);
    PursuitAIControl& blind = AddBot(turnedAway, prey);
    RunSeconds(2);
    EXPECT_LT(facing.CurrentSpeed(), 0.1f);

    StartBattleCountdown::OnCountdownEnd.Raise();
    EXPECT_TRUE(RunUntil([&] { return prey.CarHealth()->PersantageHealth() < 100; }, 12));
    EXPECT_FALSE(blind.InPursuit());
    EXPECT_TRUE(blind.HandBrake());

    // Dead, it no longer holds itself still: whatever it last pressed stays pressed.
    turnedAway.CarHealth()->SetDie();
    blind.SetVertical(0.5f);
    RunFrames(3);
    EXPECT_EQ(blind.Acceleration(), 0.5f);
}

TEST_F(Drivers, AStuckBotBacksOffAndIsResetWhenThatDoesNotHelp) {
    // The prey is beyond the wall and the bot 3 short of it, so driving straight at the target
    // gets the bot stuck.
    CarController& prey = AddCar("vaz2109", {0, 0, kWallZ + 15});
    CarController& car = AddCar("vaz2109", {0, 0, kWallZ - 3});
    RunSeconds(6);
    AddBot(car, prey).UnfreezeMove();
    bool wasReset = false;
    car.AfterResetVehicleAction.Add([&] { wasReset = true; });
    EXPECT_TRUE(RunUntil([&] { return car.VehicleDirection() == -1; }, 6));
    // Order matters here: the bot has to try reversing first, and only when that has not helped
    // may the reset come.
    EXPECT_FALSE(wasReset);
    EXPECT_TRUE(RunUntil([&] { return wasReset; }, 8));
}

TEST_F(Drivers, ABotBacksOffForItsOwnSecondWhateverThePathDriversTake) {
    CarController& prey = AddCar("vaz2109", {0, 0, kWallZ + 15});
    CarController& car = AddCar("vaz2109", {0, 0, kWallZ - 3});
    RunSeconds(6);
    PursuitAIControl& bot = AddBot(car, prey);
    auto tuning = std::make_shared<PursuitAIConfigAsset>();
    // Both values are chosen to show up if the bot used them: no waiting time before a reset, and
    // a reversing time above 3 seconds. The measured time must still be 1 second, within 0.1.
    tuning->AIConfig.BetweenReverceTimeForReset = 0;
    ASSERT_GT(tuning->AIConfig.ReverceTime, 3);
    bot.AIConfigAsset = tuning;
    bot.UnfreezeMove();

    const auto isBackingOff = [&] { return bot.Acceleration() == 0 && bot.BrakeReverse() > 0; };
    ASSERT_TRUE(RunUntil(isBackingOff, 6));
    const double start = Clock::Time();
    // The inverted condition waits for the reversing to end, so the clock difference covers one
    // whole stretch of it.
    ASSERT_TRUE(RunUntil(std::not_fn(isBackingOff), 5));
    EXPECT_NEAR(Clock::Time() - start, 1, 0.1);
}

TEST_F(Drivers, ABotThatCannotMoveStaysInTheBattle) {
    CarController& prey = AddCar("vaz2109", {0, 0, 20});
    CarController& car = AddCar("vaz2109", {});
    // With position and rotation frozen, neither reversing nor a reset can free the car. Forty
    // seconds leaves room for repeated attempts, none of which may kill it.
    car.RB()->FreezePosition(kAllAxes).FreezeRotation(kAllAxes);
    AddBot(car, prey).UnfreezeMove();
    RunSeconds(40);
    EXPECT_FALSE(car.CarHealth()->IsDie());
}

}  // namespace
