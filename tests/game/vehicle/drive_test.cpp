/*
 * Drives simulated cars over a proving ground and checks how gearbox, engine, tyres, ground and
 * trailer respond to the pedals. A test adds a car, assigns its whole set of controls, advances
 * simulated time and then reads the car's state. The controls stay as assigned while time runs,
 * and a new assignment puts back to its default whatever it does not name. Most physical results
 * are checked against bounds, while gears and events are compared exactly.
 */
#include "content/cars/car_tuning.h"
#include "content/cars/trailer.h"
#include "content/effects/grounds.h"
#include "content/sounds/car_sounds.h"
#include "engine/core/terrain_data.h"
#include "game/vehicle/drive/car_drift_mode.h"
#include "game/vehicle/drive/trailer_controller.h"
#include "game/vehicle/effects/car_lighting.h"
#include "game/vehicle/effects/vehicle_sfx.h"
#include "game/vehicle/wheels/wheel.h"
#include "tests/support/proving_ground.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

using Drive = ProvingGround;

TEST_F(Drive, TheAutomaticGoesUpThroughItsGearsAndSwapsThePedalsInReverse) {
    CarController& car = AddCar();
    std::vector<int> gears;
    // Listening starts before the throttle is pressed, so the exact comparison below also rules
    // out a skipped gear or a shift back down.
    car.OnChangeGearAction.Add([&](int gear) { gears.push_back(gear); });
    Controls(car) = {.acceleration = 1};
    RunSeconds(12);
    EXPECT_EQ(gears, (std::vector{1, 2, 3}));
    // The car has driven straight along z, so its position is also its path length: a
    // DistanceTraveled of 0.15 has to match a z of 150 within 2.
    EXPECT_NEAR(car.DistanceTraveled() * 1000, car.Object().Position().z, 2);

    Controls(car) = {.brakeReverse = 1};
    ASSERT_TRUE(RunUntil([&] { return car.VehicleDirection() == -1; }));
    EXPECT_EQ(car.CurrentGear(), -1);
    // In reverse the brakeReverse pedal is reported as acceleration, and below the acceleration
    // pedal is reported as the brake until the car rolls forward again.
    EXPECT_EQ(car.CurrentAcceleration(), 1);
    RunSeconds(1);
    Controls(car) = {.acceleration = 1};
    RunFrames(2);
    EXPECT_EQ(car.CurrentBrake(), 1);
    EXPECT_TRUE(RunUntil([&] { return car.VehicleDirection() == 1; }, 4));
}

TEST_F(Drive, AManualGearboxStaysInGearOnTheLimiterAndTakesNoShiftDuringOne) {
    CarController& car = AddCar();
    car.Gearbox.AutomaticGearBox = false;
    car.NextGear();
    // This call comes while the first shift is still under way and has to be dropped, which is why
    // gear 1 and not 2 is expected below.
    car.NextGear();
    Controls(car) = {.acceleration = 1};
    EXPECT_TRUE(RunUntil([&] { return car.InCutOff(); }, 8));
    RunSeconds(5);
    EXPECT_EQ(car.CurrentGear(), 1);
    EXPECT_LT(car.SpeedInHour(), 75);

    car.ResetVehicle();
    EXPECT_EQ(car.CurrentGear(), 0);
    EXPECT_EQ(car.EngineRPM(), car.MinRPM());
}

TEST_F(Drive, AGearboxTunedDownToNoForwardGearStaysInNeutral) {
    CarController& car = AddCar();
    car.Gearbox.GearsRatio.clear();
    car.InitCar();
    Controls(car) = {.acceleration = 1};
    RunSeconds(1);
    EXPECT_EQ(car.CurrentGear(), 0);
    EXPECT_LT(car.CurrentSpeed(), 0.1f);
}

TEST_F(Drive, APedalStartsASoundEngineButNeverADeadOne) {
    CarController& car = AddCar();
    car.StopEngine();
    // A partly pressed pedal leaves the engine off even after a full second; the full press that
    // follows does start it.
    Controls(car) = {.acceleration = 0.4f};
    RunSeconds(1);
    EXPECT_FALSE(car.EngineIsOn());
    Controls(car) = {.acceleration = 1};
    // Cranking takes time: 0.4 s into the full press no acceleration is passed on yet, and by 0.7
    // s the engine has to be running.
    RunSeconds(0.4);
    EXPECT_EQ(car.CurrentAcceleration(), 0);
    RunSeconds(0.3);
    EXPECT_TRUE(car.EngineIsOn());

    car.StopEngine();
    car.EngineDamageableObject->SetHealth(0);
    // The pedal is still fully down from above, and ten seconds is far longer than the start that
    // worked, so only the engine's health can hold it off.
    EXPECT_FALSE(RunUntil([&] { return car.EngineIsOn(); }, 10));
}

TEST_F(Drive, AWreckThatStillRollsNeverCranksItsEngine) {
    CarController& car = AddCar();
    int cranks = 0;
    car.OnStartEngineAction.Add([&](float) { ++cranks; });
    car.CarHealth()->SetDie();
    car.StopEngine();
    car.RB()->SetVelocity(car.Object().Forward() * 12.f);
    Controls(car) = {.acceleration = 1};
    RunSeconds(2);
    // Proves that the wreck really was rolling, so that zero cranks cannot be put down to a car at
    // rest.
    EXPECT_GT(car.CurrentSpeed(), 1);
    EXPECT_EQ(cranks, 0);
}

TEST_F(Drive, TheSpeedLimitAndTractionControlHoldTheTorqueBack) {
    CarController& car = AddCar("Mustang");
    // Sums the last wheel's forward slip over 60 frames of a full, boosted launch. Placing the car
    // at rest each time makes the two sums comparable.
    const auto launchSlip = [&] {
        car.Place({}, 0, 0);
        Controls(car) = {.acceleration = 1, .boost = true};
        float slip = 0;
        for (int frame = 0; frame < 60; ++frame, RunFrames()) slip += car.Wheels.back()->ForwardSlipNormalized();
        return slip;
    };
    const float unaided = launchSlip();
    car.Steer.TCS = 1;
    EXPECT_LT(launchSlip(), unaided / 2);

    car.Engine.SpeedLimit = 20;
    // RunUntil gives false when its time runs out, so this expects the limit to hold for ten
    // seconds, with throttle and boost still pressed from the last launch.
    EXPECT_FALSE(RunUntil([&] { return car.CurrentSpeed() > 20; }, 10));
}

TEST_F(Drive, SandGivesLessGripThanAsphalt) {
    CarController& car = AddCar();
    // The slab is 1 high and centred at -0.45, so its top lies at 0.05, the height at which the
    // cars are placed. It spans x from 75 to 125.
    SceneObject& sand = World::Create("Sand", {100, -0.45f, 0});
    sand.Add<BoxCollider>(Vec3{50, 1, 300});
    content::SetGround(sand, GroundType::Sand);
    const auto stoppingDistance = [&](float x) {
        car.Place({x, 0.05f, 0}, 0, 25);
        Controls(car) = {.brakeReverse = 1};
        // Lets the car take up its new speed first; otherwise the wait below could end at once on
        // the direction left by the previous run.
        RunFrames(2);
        RunUntil([&] { return car.VehicleDirection() != 1; });
        return car.Object().Position().z;
    };
    const float onAsphalt = stoppingDistance(0);
    // Sand comes second so that the wheels still stand on it for the last check. If asphalt takes
    // 30, sand has to take more than 36.
    EXPECT_GT(stoppingDistance(100), onAsphalt * 1.2f);
    EXPECT_EQ(car.Wheels[0]->CurrentGroundConfig()->GroundType, GroundType::Sand);
}

TEST_F(Drive, EachGroundUnderTheWheelsHasATyreSoundThatStopsOnceItIsLeft) {
    CarController& car = AddCar();
    SceneObject& sand = World::Create("Sand", {100, -0.45f, 0});
    sand.Add<BoxCollider>(Vec3{50, 1, 300});
    content::SetGround(sand, GroundType::Sand);
    SceneObject& road = World::Create("Road", {50, -0.45f, 0});
    road.Add<BoxCollider>(Vec3{50, 1, 300});
    content::SetGround(road, GroundType::Asphalt);
    const content::CarSounds& bank = content::CarSounds::Get();
    const auto tyres = [&](const SoundEventRef& event) {
        for (const Ref<SoundEmitter>& emitter :
             car.Object().GetInChildren<VehicleSFX>()->Object().GetAll<SoundEmitter>()) {
            if (emitter->Sound() == event) return emitter;
        }
        return Ref<SoundEmitter>{};
    };

    // The road spans x from 25 to 75 and the sand from 75 to 125, so a car at 75 straddles the
    // seam and has wheels on both.
    car.Place({75, 0.05f, 0}, 0, 10);
    Controls(car) = {.acceleration = 1, .horizontal = 1};
    RunSeconds(0.5);
    ASSERT_TRUE(tyres(bank.tyresOnRoad) && tyres(bank.tyresOnSoil));
    EXPECT_TRUE(tyres(bank.tyresOnRoad)->IsPlaying());
    EXPECT_TRUE(tyres(bank.tyresOnSoil)->IsPlaying());
    // The soil sound has to carry the largest slip among the wheels on sand, not a sum, and not
    // the slip of wheels on the road.
    float sandSlip = 0;
    for (const Ref<Wheel>& wheel : car.Wheels) {
        if (wheel->CurrentGroundConfig()->GroundType == GroundType::Sand)
            sandSlip = std::max(sandSlip, wheel->SlipNormalized());
    }
    EXPECT_GT(sandSlip, 0);
    EXPECT_EQ(tyres(bank.tyresOnSoil)->Parameter(VehicleSFX::SlipID), sandSlip);

    car.Place({50, 0.05f, 0}, 0, 10);
    RunFrames(3);
    EXPECT_TRUE(tyres(bank.tyresOnRoad)->IsPlaying());
    EXPECT_FALSE(tyres(bank.tyresOnSoil)->IsPlaying());
}

TEST_F(Drive, TerrainGroundIsItsStrongestLayer) {
    using enum GroundType;
    const auto land = std::make_shared<TerrainData>(40, 20, 2, 3, 2);
    // The arguments act as cell x, cell z, layer and weight: the point (135, 105) lies 35 and 5
    // from the terrain's corner, in cell (1, 0), where layer 1 now wins.
    land->SetLayerWeight(1, 0, 1, 2);
    land->SetLayerWeight(0, 1, 2, 2);
    SceneObject& terrain = World::Create("Terrain", {100, 0, 100});
    {
        const Construction untilSetUp;
        terrain.Add<TerrainCollider>(land);
        auto& ground = terrain.Add<TerrainGroundEntity>();
        ground.DefaultConfig = content::GroundOf(Default);
        // Layer 1 is entered twice, and the sand expected below shows that the first entry counts.
        // Layer 2 has no entry, so it falls back to the default, as does a point outside the
        // terrain.
        ground.GroundConfigs = {
            {"", 0, content::GroundOf(Dirt)}, {"", 1, content::GroundOf(Sand)}, {"", 1, content::GroundOf(Gravel)}};
    }
    expectedErrors = 1;
    for (const auto& [x, z, type] :
         {std::tuple{105, 105, Dirt}, {135, 105, Sand}, {105, 115, Default}, {99, 105, Default}}) {
        EXPECT_EQ(terrain.Get<IGroundEntity>()->GetGroundConfig({x, 0, z})->GroundType, type) << x << ", " << z;
    }
}

TEST_F(Drive, DriftModeLetsAFrontDrivenCarHoldASlideOnTheThrottle) {
    CarController& car = AddCar("Ford-Focus-3-Hatchback");
    content::DriftTuning().ApplyTo(car);
    EXPECT_EQ(car.MaxMotorTorque(), car.Engine.MaxMotorTorque / 2);
    car.Place({}, 0, 50 * kKph);
    Controls(car) = {.acceleration = 1, .horizontal = 1};
    RunSeconds(2);
    for (int second = 0; second < 4; ++second, RunSeconds(1)) {
        // Beyond -15 degrees the car is sliding, and short of -75 it has not spun round. The speed
        // check rules out turning on the spot. Samples fall at 2, 3, 4 and 5 seconds.
        EXPECT_LT(car.VelocityAngle(), -15);
        EXPECT_GT(car.VelocityAngle(), -75);
        EXPECT_GT(car.CurrentSpeed(), 4);
    }
}

TEST_F(Drive, ATrailerInReachIsHitchedTowedLitAndLeftBehind) {
    CarController& car = AddCar();
    car.TryConnectDisconnectTrailer();
    EXPECT_FALSE(car.ConnectedTrailer());

    SceneObject& trailer = content::TrailerTemplate().Instantiate({0, 0, -5.7f});
    RunSeconds(1);
    ASSERT_TRUE(car.CanConnectTrailer());
    car.TryConnectDisconnectTrailer();
    RunSeconds(3);
    Controls(car) = {.acceleration = 0.7f, .horizontal = 0.3f};
    RunSeconds(8);
    const Vec3 hitch = trailer.Get<TrailerController>()->TrailerConnectorPosition->Position();
    EXPECT_GT(Length(trailer.Position()), 20);
    // After eight seconds of towing through a bend the two hitch points must still meet. The
    // checks around this one show that the trailer was really pulled along and did not tip over.
    EXPECT_LT(Distance(hitch, car.TrailerConnectorPosition->Position()), 0.15f);
    EXPECT_GT(trailer.Up().y, 0.9f);

    Controls(car) = {.brakeReverse = 0.3f};
    RunSeconds(0.2);
    EXPECT_TRUE(trailer.GetInChildren<LightObject>()->LightIsOn());
    // The brake stays pressed and no frame runs before the next check, so unhitching itself has to
    // put the trailer's lights out.
    car.TryConnectDisconnectTrailer();
    EXPECT_FALSE(trailer.GetInChildren<LightObject>()->LightIsOn());
    Controls(car) = {.acceleration = 1};
    RunSeconds(5);
    EXPECT_GT(Distance(trailer.Position(), car.Object().Position()), 12);
}

}  // namespace
