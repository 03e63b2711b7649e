/*
 * Drives and crashes the cars on a proving ground and holds the outcome to ranges of speed,
 * distance, damage and time. EveryCar runs its tests once for each car sheet, with the car added
 * as the fixture is made, while FirstCar times a sprint with the default car. Within a test the
 * steps share one car, so each leg places it anew or carries on from the state before.
 */
#include "content/cars/car_sheet.h"
#include "engine/core/clock.h"
#include "game/vehicle/effects/light_object.h"
#include "tests/support/proving_ground.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

std::vector<std::string> AssetNames() {
    std::vector<std::string> names;
    for (const content::CarSheet& sheet : content::CarSheets()) names.push_back(sheet.data->AssetName);
    return names;
}

class EveryCar : public ProvingGround, public testing::WithParamInterface<std::string> {
protected:
    // Brings the angle into the range around 0, so that a turn to 350 degrees reads as -10 and the
    // sign tells the side.
    float Yaw() const { return DeltaAngle(0, body.EulerAngles().y); }
    int Health() const { return car.CarHealth()->PersantageHealth(); }

    // Must stay the first of these members: the references below are taken from it, and members
    // are initialised in the order of their declaration.
    CarController& car = AddCar(GetParam());
    SceneObject& body = car.Object();
    ControlValues& controls = Controls(car);
    VehicleDamageController& damage = *car.DamageController();
};

TEST_P(EveryCar, HandlesAsItIsToldAndComesToNoHarm) {
    RunSeconds(5);
    EXPECT_LT(Length(body.Position()), 0.03f) << "at rest";

    controls = {.acceleration = 1};
    EXPECT_TRUE(RunUntil([&] { return car.CurrentSpeed() > 100 * kKph; }, 12));
    EXPECT_LT(std::abs(body.Position().x), 0.5f) << "straight ahead";

    const float brakedAt = body.Position().z;
    controls = {.brakeReverse = 1};
    // One control both brakes and reverses, so the direction turns to -1 only after the car has
    // stopped. The distance checked next is therefore the whole braking way.
    EXPECT_TRUE(RunUntil([&] { return car.VehicleDirection() == -1; }, 8));
    EXPECT_LT(body.Position().z - brakedAt, 45);
    RunSeconds(2);
    EXPECT_LT(car.RB()->Velocity().z, -5) << "in reverse";

    for (const float side : {-1.f, 1.f}) {
        car.Place({}, 0, 80 * kKph);
        controls = {.acceleration = 1, .horizontal = side};
        RunSeconds(1.5);
        // A turn to the left of -30 degrees times a side of -1 gives 30, so one bound serves both
        // sides.
        EXPECT_GT(Yaw() * side, 25);
        // Waits for something that must not happen: an up axis below 0.97 means a lean of more
        // than about 14 degrees.
        EXPECT_FALSE(RunUntil([&] { return body.Up().y < 0.97f; }, 4)) << "under full lock";
    }

    car.Place({}, 0, 70 * kKph);
    controls = {.horizontal = 1, .handBrake = true};
    EXPECT_TRUE(RunUntil([&] { return car.VelocityAngle() < -30; }, 1.2)) << "on the hand brake";

    // Starts 1.5 above the ground at speed, so that the landing is tested too. The damage checks
    // after it cover all the driving before.
    car.Place({0, 1.5f, 0}, 0, 60 * kKph);
    controls = {};
    RunSeconds(2);
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(damage.DeepestDent(), 0);
}

TEST_P(EveryCar, DentsAtThirtyCrumplesAtAHundredAndDiesInTheEnd) {
    controls.acceleration = 0.1f;
    Crash(car, 30 * kKph);
    EXPECT_GT(damage.DeepestDent(), 0.08f);
    EXPECT_GE(Health(), 90);

    // Repairs the first crash, so that the bounds on health below measure the second one alone.
    car.CarHealth()->FixCar(1, true, false);
    Crash(car, 100 * kKph);
    EXPECT_GE(Health(), 50);
    EXPECT_LE(Health(), 85);
    EXPECT_GT(damage.DeepestDent(), 0.2f);
    EXPECT_GE(damage.PartsLost(), 1);
    EXPECT_TRUE(std::ranges::any_of(body.GetAllInChildren<LightObject>(), [](auto lamp) { return lamp->IsBroken(); }));

    // The angle grows by 90 with each crash, so that different sides are hit. The cap of 15 makes
    // a car that will not die fail the test instead of looping for ever.
    for (int crash = 0; crash < 15 && !car.CarHealth()->IsDie(); ++crash) Crash(car, 100 * kKph, crash * 90.f);
    EXPECT_TRUE(car.CarHealth()->IsDie());
    EXPECT_GE(damage.PartsLost(), 4);
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCar, testing::ValuesIn(AssetNames()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest allows no spaces or dashes in these names, so "Car-A 1" becomes "CarA1". Names
    // must still differ after this.
    std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
    return name;
});

using FirstCar = ProvingGround;

TEST_F(FirstCar, ReachesAHundredInSixToTwelveSecondsAndSoonerOnBoost) {
    CarController& car = AddCar();
    // Returns the game clock's seconds from standstill to 100 km/h. Each run is placed anew, so
    // the boosted one does not profit from the speed of the plain one.
    const auto sprint = [&](bool boost) {
        car.Place({}, 0, 0);
        RunFrames(2);
        Controls(car) = {.acceleration = 1, .boost = boost};
        const float start = Clock::Time();
        RunUntil([&] { return car.CurrentSpeed() > 100 * kKph; });
        return Clock::Time() - start;
    };
    const float plain = sprint(false);
    EXPECT_GT(plain, 6);
    EXPECT_LT(plain, 12);
    EXPECT_LT(sprint(true), plain - 2);
    // Has to follow the boosted sprint, since it checks that more than 3 units of boost were used
    // up there.
    EXPECT_LT(car.BoostAmount(), car.Engine.BoostAmount - 3);
}

}  // namespace
