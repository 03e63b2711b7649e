/*
 * Throws cars, wrecks and small debris at walls, floors and each other at high speed, to show that
 * nothing passes through, flies off or catches on seams. Each case clears the world, builds its
 * ground and sets bodies moving; Watch then checks a condition while time runs, so a brief breach
 * counts as well as a wrong end. The last test repeats a whole pile-up and compares the records.
 */
#include "engine/core/terrain_data.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace test;

namespace {

// 200 km/h in metres per second, about 55.6.
constexpr float kFlatOut = 200 / 3.6f;

// One variation of a head-on run: shifts of the start in metres and a turn in degrees.
struct Approach {
    float gap;  ///< Changes the moment within a step at which they meet.
    float sideways;
    float yaw;
};
constexpr std::array<Approach, 8> kApproaches{{{0, 0, 0},
                                               {0.2f, 0.3f, 0},
                                               {0.45f, 0.9f, 0},
                                               {0.7f, -1.3f, 0},
                                               {0.9f, 0, 3},
                                               {1.05f, 0.5f, -4},
                                               {0.3f, -0.6f, 2},
                                               {0.6f, 1.1f, -2}}};

using Crashes = PhysicsFixture;

}  // namespace

TEST_F(Crashes, AThinWallStopsACarAtFullSpeed) {
    for (const auto& [gap, sideways, yaw] : kApproaches) {
        Clear();
        AddGround();
        // The yaw is multiplied by 8, so the wall stands at up to 32 degrees to the car's path. At
        // full speed its 0.1 metres are crossed in under 2 milliseconds, far too quickly for
        // overlap to be found by chance.
        AddBlock({0, 2, 0}, {400, 4, 0.1f}, Euler(0, yaw * 8, 0));
        PlainCar car({sideways, 0, -10 - gap}, kNoRotation, kFlatOut);
        Watch(2, [&] {
            // Turns the car's position back into the wall's own directions, where negative z is
            // the side it came from.
            ASSERT_LT((Euler(0, -yaw * 8, 0) * car.body.Position()).z, 0) << gap;
            ASSERT_LT(car.body.WorldCenterOfMass().y, 2.5f) << gap;
        });
    }
}

TEST_F(Crashes, OncomingCarsMeetAndStayNearTheGround) {
    for (const auto& [gap, sideways, yaw] : kApproaches) {
        Clear();
        AddGround();
        // The gap counts twice because the cars close at twice the speed, so it shifts the moment
        // of meeting as it does for the wall.
        PlainCar car({0, 0, -5 - 2 * gap}, kNoRotation, kFlatOut);
        PlainCar other({sideways, 0, 5}, Euler(0, 180 + yaw, 0), kFlatOut);
        RunSeconds(0.2);
        // Without a collision the car would still have its full speed, so this proves that they
        // met.
        EXPECT_LT(car.body.Velocity().z, kFlatOut / 2) << gap;
        Watch(2,
              [&] { ASSERT_LT(std::max(car.body.WorldCenterOfMass().y, other.body.WorldCenterOfMass().y), 3) << gap; });
    }
}

TEST_F(Crashes, AWallHitIsReportedAsItWasBeforeTheSolver) {
    AddGround();
    // The wall is 1 thick and centred at 0.5, which puts the face that is hit at z = 0.
    SceneObject& wall = AddBlock({0, 2, 0.5f}, {20, 4, 1});
    const Witness& ofWall = wall.Add<Witness>();
    PlainCar car({0, 0, -4}, kNoRotation, 30);
    const Witness& ofCar = car.object.Add<Witness>();
    RunSeconds(0.2);

    ASSERT_FALSE(ofCar.begun.empty());
    const Contact& hit = ofCar.begun[0];
    EXPECT_EQ(hit.otherObject, &wall);
    EXPECT_FALSE(hit.otherBody);
    // The other side's velocity minus one's own: a standing wall minus 30. It has to be taken
    // before the collision is solved, as the car has nearly stopped afterwards.
    EXPECT_LT(Distance(hit.relativeVelocity, {0, 0, -30}), 0.5f);
    // Stopping the car takes its mass times 30, pointed back at it. The 10% leaves room for a
    // slight rebound.
    EXPECT_NEAR(hit.impulse.z, -30 * PlainCar::kMass, 0.1f * 30 * PlainCar::kMass);
    ASSERT_GE(hit.points.size(), 2u);
    for (const ContactPoint& point : hit.points) {
        EXPECT_LT(point.normal.z, -0.99f);
        EXPECT_NEAR(point.point.z, 0, 0.4f);
    }
    EXPECT_LT(std::abs(car.body.AngularVelocity().y), 0.5f);

    // The wall is told of the same hit from its own side, so impulse, velocity and normal change
    // sign.
    const Contact& mirrored = ofWall.begun.at(0);
    EXPECT_EQ(mirrored.otherBody, &car.body);
    EXPECT_EQ(mirrored.impulse, -hit.impulse);
    EXPECT_GT(mirrored.relativeVelocity.z, 29);
    EXPECT_GT(mirrored.points.at(0).normal.z, 0.99f);
}

TEST_F(Crashes, AWreckSlidesOverSeamsWithoutCatching) {
    // Both floors are flat but made of many pieces: cubes 5 wide, and terrain with samples 2
    // apart.
    const std::function<void()> floors[] = {
        [] { AddCubeFloor(20, 5); },
        [] { World::Create("Land", {-50, 0, -50}).Add<TerrainCollider>(std::make_shared<TerrainData>(100, 100, 51)); },
    };
    for (const auto& addFloor : floors) {
        Clear();
        addFloor();
        PlainCar car({1, -0.24f, -45}, Euler(0, 10, 0), 30);
        // With its wheels off the car slides on its underside across the seams.
        for (WheelCollider* wheel : car.wheels) wheel->SetEnabled(false);
        Watch(2, [&] { ASSERT_NEAR(car.body.Position().y, -0.25f, 0.1f); });
        // Friction of 0.6 takes 0.6·g from the speed each second, about 11.8 over two seconds,
        // leaving about 18. Catching on a seam would cost more.
        EXPECT_NEAR(car.Speed(), 30 - 2 * 0.6f * kGravity, 2);
    }
}

TEST_F(Crashes, AFallFromTheSkyEndsOnTheGround) {
    const std::vector<Vec3> sheet{{-300, 0, -300}, {-300, 0, 300}, {300, 0, 300}, {300, 0, -300}};
    const std::function<void(SceneObject&)> floors[] = {
        [](SceneObject& floor) { floor.Add<BoxCollider>(Vec3{600, 0.1f, 600}); },
        [&](SceneObject& floor) { floor.Add<MeshCollider>().SetTriangles(sheet, std::vector{0u, 1u, 2u, 0u, 2u, 3u}); },
        [](SceneObject& floor) {
            floor.AddChild("Land", {-300, 0, -300}).Add<TerrainCollider>(std::make_shared<TerrainData>(600, 600, 101));
        },
    };
    for (const auto& addFloor : floors) {
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(fmt::format("floor {}, fall {}", &addFloor - floors, i));
            Clear();
            addFloor(World::Create("Floor"));
            // The height changes by 0.37 from fall to fall so that the landing comes at another
            // moment within a step, and the turn brings another side down first.
            PlainCar car({i, 10 + i * 0.37f, 3}, Euler(i * 30, i * 50, i * 45));
            car.body.SetVelocity({0, -240, 0});
            Watch(1.5, [&] { ASSERT_GT(car.body.WorldCenterOfMass().y, 0); });
            // The first fall has no turn, so the car lands on its wheels, whose springs take the
            // whole blow.
            if (i == 0) EXPECT_LT(car.body.Position().y, 1) << "landing on its wheels must not throw it back up";
        }
    }
}

TEST_F(Crashes, SmallDebrisPassesThroughNothing) {
    AddBlock({0, 0, 0}, {20, 20, 0.05f});
    for (int i = 0; i < 8; ++i) {
        // The shards start 1 apart sideways, clear of each other, and 0.13 further back each time
        // to vary the moment of impact. In 0.2 seconds they would travel 24 metres if the slab did
        // not stop them.
        RigidBody& shard = AddCrate({i - 4, 0, -5 - 0.13f * static_cast<float>(i)}, Vec3(0.08f));
        shard.SetUsesGravity(false).SetVelocity({0, 0, 120});
        RunSeconds(0.2);
        EXPECT_LT(shard.Position().z, 0) << i;
    }
}

TEST_F(Crashes, TwoRunsOfAPileUpAgreeBitForBit) {
    const auto run = [] {
        Clear();
        AddCubeFloor(10, 10);
        std::vector<PlainCar> cars;
        for (int i = 0; i < 8; ++i) {
            const Quat heading = Euler(0, 47 * static_cast<float>(i), 0);
            // Each car starts 20 behind the centre along its own heading and drives towards it,
            // 0.4 to one side. Steps of 47 degrees keep the ring from being symmetrical.
            cars.emplace_back(heading * Vec3{0.4f, 0, -20}, heading, 25).Drive(1500, 2);
        }
        const Witness& witness = cars[0].object.Add<Witness>();
        // A frame exactly one fixed step long gives both runs the same steps.
        for (int i = 0; i < 200; ++i) FrameLoop::RunFrame(Clock::FixedDelta());
        // Without a contact the comparison would prove nothing about collisions.
        EXPECT_FALSE(witness.begun.empty());

        std::vector<Vec3> record;
        // The impulses are kept in the order they were reported, so a change of order counts as a
        // difference too.
        for (const Contact& contact : witness.begun) record.push_back(contact.impulse);
        for (const PlainCar& car : cars) record.insert(record.end(), {car.body.Position(), car.body.AngularVelocity()});
        return record;
    };
    const std::vector<Vec3> first = run();
    // Compared without a tolerance, since a tiny difference would grow as the pile-up goes on.
    EXPECT_TRUE(first == run());
}
