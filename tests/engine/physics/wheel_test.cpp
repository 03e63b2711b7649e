/*
 * Drives a plain car over flat, sloping, moving, tiled and rolling ground and checks how its
 * wheels carry, grip, brake and steer. A test sets drive, steering or brake once, lets the
 * simulation run and then reads the body's motion or a wheel's ground contact. Tests that loop
 * over several cases clear the scene first, so that no earlier ground or car is left in the way.
 */
#include "engine/core/terrain_data.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace test;

using Wheels = PhysicsFixture;

TEST_F(Wheels, RestAtTheirTargetAndShareTheWeightAboutTheCentreOfMass) {
    AddGround();
    PlainCar car({0, 1, 0});
    // Moved forward, the centre of mass puts two thirds of the weight on the front pair, a third
    // for each wheel, and one third on the rear pair, a sixth for each.
    car.body.SetCenterOfMass({0, 0.5f, 0.45f});
    RunSeconds(5);

    EXPECT_NEAR(car.body.Position().y, 0, 0.005f);
    EXPECT_LT(car.Speed(), 1e-4f);
    EXPECT_NEAR(car.wheels[0]->WorldPose().position.y, car.wheels[0]->radius, 0.005f);
    EXPECT_NEAR(car.wheels[0]->GroundContact()->force, PlainCar::kMass * kGravity / 3, 30);
    EXPECT_NEAR(car.wheels[3]->GroundContact()->force, PlainCar::kMass * kGravity / 6, 30);
}

TEST_F(Wheels, HoldABrakedCarOnASlope) {
    for (const float heading : {0.f, 90.f, 215.f}) {
        Clear();
        const Quat slope = Euler(15, 0, 0);
        // The block is 2 m thick and its centre lies 1 m below the origin along the slope's
        // normal, so its top face passes through the origin, where the car stands.
        AddBlock(slope * -kUp, {200, 2, 200}, slope);
        PlainCar car({}, slope * Euler(0, heading, 0));
        car.Drive(0, 0, 3000);
        RunSeconds(2);
        const Vec3 start = car.body.Position();
        RunSeconds(10);
        EXPECT_LT(Distance(car.body.Position(), start), 0.002f) << heading;
        EXPECT_LT(Length(start), 0.15f) << heading;
    }
}

TEST_F(Wheels, TurnTorqueIntoForceUpToTheirGrip) {
    AddGround();
    PlainCar car;
    const WheelCollider& rear = *car.wheels[3];
    car.Drive(1400);
    RunSeconds(3);
    // Speed is time times force over mass, and the force is the torque of 1400 divided by the
    // wheel radius.
    EXPECT_NEAR(car.body.Velocity().z, 3 * 1400 / rear.radius / PlainCar::kMass, 0.9f);
    EXPECT_NEAR(rear.Rpm() / 60 * 2 * kPi * rear.radius, car.Speed(), 0.1f * car.Speed());
    EXPECT_NEAR(rear.GroundContact()->forwardSlip, 0.08f, 0.05f);

    car.Drive(0, 0, 5000);
    // The wheels get a tenth of a second to lock before the speed is taken; the slowing is then
    // that of sliding tyres alone, friction times gravity.
    RunSeconds(0.1);
    const float speed = car.Speed();
    RunSeconds(0.5);
    EXPECT_NEAR(rear.GroundContact()->forwardSlip, -1, 0.01f);
    EXPECT_NEAR((speed - car.Speed()) / 0.5f, rear.forwardFriction.asymptoteValue * kGravity, 0.5f);

    RunSeconds(2);
    car.Drive(12000);
    RunSeconds(0.3);
    EXPECT_GT(rear.GroundContact()->forwardSlip, rear.forwardFriction.asymptoteSlip);
}

TEST_F(Wheels, SteerRightAndSlideRatherThanTipOver) {
    for (const float speed : {5.f, 20.f, 55.f}) {
        Clear();
        AddGround();
        PlainCar car({}, kNoRotation, speed);
        car.Drive(300, 25);
        RunSeconds(1);
        EXPECT_GT(SignedAngle(kForward, car.object.Forward(), kUp), 5) << speed;
        EXPECT_GT(car.body.Position().x, 0.5f) << speed;
        // An upward part of 0.98 means a lean of about 11 degrees.
        Watch(4, [&] { ASSERT_GT(car.object.Up().y, 0.98f) << speed; });
    }
}

TEST_F(Wheels, RunStraightAgainAfterANudgeAtTopSpeed) {
    AddGround();
    PlainCar car({0, 0, -300}, kNoRotation, 60);
    car.body.SetAngularVelocity({0, 0.3f, 0});
    RunSeconds(4);
    EXPECT_LT(std::abs(car.body.AngularVelocity().y), 0.02f);
    EXPECT_LT(Angle(car.object.Forward(), car.body.Velocity()), 1);
}

TEST_F(Wheels, RideAMovingPlatform) {
    RigidBody& platform = AddGround(20).Add<RigidBody>().SetKinematic(true);
    const Vec3 velocity{3, 1, 2};
    platform.Object().Add<EachStep>([&] { platform.MovePosition(platform.Position() + velocity * Clock::Delta()); });
    PlainCar car;
    car.Drive(0, 0, 3000);
    // The car starts at rest on a moving platform, so it gets three seconds to be dragged up to
    // speed before its place is noted.
    RunSeconds(3);
    const Vec3 place = car.body.Position() - platform.Position();
    RunSeconds(5);
    EXPECT_LT(Distance(car.body.Position() - platform.Position(), place), 0.02f);
    EXPECT_LT(Distance(car.body.Velocity(), velocity), 0.01f);
}

TEST_F(Wheels, CrossSeparateCubesWithoutABump) {
    AddCubeFloor(20, 10, 0.05f);
    PlainCar car({-30, 0, -90}, Euler(0, 17, 0), 150 / 3.6f);
    Watch(4, [&] {
        ASSERT_LT(std::abs(car.body.Velocity().y), 0.02f);
        ASSERT_GT(car.Speed(), 38);
    });
}

TEST_F(Wheels, TakeARampAtSpeedAndLandOnTheirFeet) {
    AddGround();
    const std::vector<Vec3> wedge{{-5, 0, 0}, {5, 0, 0}, {-5, 0, 12}, {5, 0, 12}, {-5, 3, 12}, {5, 3, 12}};
    World::Create("Ramp").Add<MeshCollider>().SetTriangles(wedge);
    PlainCar car({0, 0, -10}, kNoRotation, 30);
    // The wedge ends at z = 12, so at 14 the car is just leaving it. A rise of 3 m in 12 turns 25
    // m/s into about 6 m/s upward.
    ASSERT_TRUE(RunUntil([&] { return car.body.Position().z > 14; }, 2));
    EXPECT_GT(car.Speed(), 25) << "at the ramp's foot the suspension bottoms out, and the hull scrapes";
    EXPECT_NEAR(car.body.Velocity().y, 6, 1.5f);
    RunSeconds(4);
    EXPECT_GT(car.object.Up().y, 0.99f);
    EXPECT_GT(car.Speed(), 15);
}

TEST_F(Wheels, FollowRollingTerrain) {
    const auto land = std::make_shared<TerrainData>(200, 300, 101);
    for (int i = 0; i < 101 * 101; ++i) {
        const Vec3 point = land->SamplePoint(i % 101, i / 101);
        land->SetHeight(i % 101, i / 101, 5 + std::sin(point.x / 9) + 1.5f * std::sin(point.z / 12));
    }
    World::Create("Land").Add<TerrainCollider>(land);
    PlainCar car({100, land->HeightAt(100, 20) + 0.5f, 20});
    car.Drive(900);
    Watch(10, [&] {
        const Vec3 at = car.body.Position();
        // The car's origin may lie from 0.2 m under the land to 0.6 m above it, since the wheels
        // span crests and hollows.
        ASSERT_NEAR(at.y, land->HeightAt(at.x, at.z) + 0.2f, 0.4f);
    });
    EXPECT_GT(car.body.Position().z, 70);
}
