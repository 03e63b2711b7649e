/*
 * Checks rigid bodies, triggers and ray or sphere casts against results worked out by hand. The
 * aliases give the groups of tests their own names over one shared fixture, which also supplies
 * the log of errors. Tests set up objects, run frames or seconds, then compare positions,
 * velocities or a Witness's story; casts query the world directly. Loops over several cases that
 * step the world clear it first where leftovers would interfere.
 */
#include "engine/core/terrain_data.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace test;

using Bodies = PhysicsFixture;

TEST_F(Bodies, ObeyForcesDragAndFrozenAxes) {
    RigidBody& pushed = AddCrate({0, 0, 0}, Vec3(1), 4).SetUsesGravity(false);
    // The force is added again in every step. 8 on a mass of 4 gives 2 m/s², which is 4 m/s after
    // two seconds.
    pushed.Object().Add<EachStep>([&] { pushed.AddForce({8, 0, 0}); });
    // Drag grows with speed, so the fall settles where 5 times the speed equals gravity. Two
    // seconds are about ten times the settling time of 1/5.
    RigidBody& sinking = AddCrate({0, 0, 10}).SetDrag(5);
    RigidBody& railed =
        AddCrate({0, 0, 20}, Vec3(1), 2).FreezePosition({.y = true, .z = true}).FreezeRotation(kAllAxes);
    // An impulse of 6 on a mass of 2 gives 3 m/s along x, the one free axis, so 6 metres in two
    // seconds. It strikes above the centre and would spin the crate if rotation were not frozen.
    railed.AddImpulseAt({6, 6, 6}, {0, 0.5f, 20});
    RunSeconds(2);

    EXPECT_NEAR(pushed.Velocity().x, 4, 0.05f);
    EXPECT_NEAR(sinking.Velocity().y, -kGravity / 5, 0.05f);
    EXPECT_LT(Distance(railed.Position(), {6, 0, 20}), 0.1f);
    EXPECT_LT(Angle(railed.Rotation(), kNoRotation), 0.1f);
}

TEST_F(Bodies, AreShownMovingEvenlyAndTeleportWithTheirObject) {
    RigidBody& body = AddCrate({}).SetUsesGravity(false);
    body.SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = body.Object().Position().x;
        RunFrames();
        // 6 m/s over a frame of 1/60 second is 0.1, and each frame must show that much however the
        // physics steps fall.
        EXPECT_NEAR(body.Object().Position().x - before, 0.1f, 1e-3f);
    }
    // Moving the object moves its body too and keeps the velocity, so one second later it is 6
    // further along x at the new height.
    body.Object().SetPosition({0, 50, 0});
    RunSeconds(1);
    EXPECT_LT(Distance(body.Position(), {6, 50, 0}), 0.15f);
}

TEST_F(Bodies, SleepAndWakeWhenTheirFloorGoes) {
    SceneObject& ground = AddGround(10);
    RigidBody& crate = AddCrate({0, 0.6f, 0});
    const Witness& witness = crate.Object().Add<Witness>();
    RunSeconds(3);
    EXPECT_TRUE(crate.IsSleeping());
    // The story holds B for a contact that begins, S while it lasts and E when it ends. A lasting
    // contact adds a single S.
    EXPECT_EQ(witness.story, "BS");

    Destroy(ground);
    RunSeconds(1);
    // A sleeping body is not being moved, so losing its floor has to wake it. One second of free
    // fall is about 4.9 metres.
    EXPECT_LT(crate.Position().y, -3);
    EXPECT_EQ(witness.story, "BSE");
}

TEST_F(Bodies, GainAndLoseTheCollidersOfTheirChildren) {
    RigidBody& parent = AddCrate({}).SetUsesGravity(false);
    SceneObject& child = parent.Object().AddChild("Part", {3, 0, 0});
    child.Add<SphereCollider>();
    // Starts above the child's sphere and looks down, so the hit tells which body the collider
    // currently belongs to.
    const auto ownerOfPart = [&] { return Physics::CastRay(child.Position() + kUp, -kUp).value().body; };
    // The child has no body of its own yet, so its collider counts towards the parent's.
    EXPECT_EQ(ownerOfPart(), &parent);

    RigidBody& own = child.Add<RigidBody>().SetUsesGravity(false);
    EXPECT_EQ(ownerOfPart(), &own);
    parent.SetVelocity({0, 0, 5});
    RunSeconds(2);
    // The parent has moved 10 along z by now. A child with its own body must not be dragged along
    // by the hierarchy.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-3f);

    Destroy(own);
    RunSeconds(1);
    // With its own body gone the child rides on the parent again: 5 m/s for one second, starting
    // from z = 0.
    EXPECT_NEAR(child.Position().z, 5, 0.2f);
    EXPECT_EQ(ownerOfPart(), &parent);
}

TEST_F(Bodies, BounceByTheirMaterialAndPassThroughIgnoredLayers) {
    AddGround();
    SceneObject& ball = World::Create("Ball", {5, 5.5f, 0});
    // The maximum of the two materials is used, so the ground's own bounciness cannot lower the
    // 0.8.
    ball.Add<SphereCollider>().SetMaterial({.bounciness = 0.8f, .bouncinessMix = PhysicsMaterial::Mix::Maximum});
    const RigidBody& bouncing = ball.Add<RigidBody>();
    RigidBody& ghost = AddCrate({0, 0.5f, 0});
    Physics::SetLayersCollide(kDefaultLayer, 9, false);

    ASSERT_TRUE(RunUntil([&] { return bouncing.Velocity().y > 0; }, 2));
    // The ball's underside falls 5 metres and lands at √(2·g·5), about 9.9 m/s, so it leaves at
    // about 7.9.
    EXPECT_NEAR(bouncing.Velocity().y, 0.8f * std::sqrt(2 * kGravity * 5), 0.5f);
    EXPECT_NEAR(ghost.Position().y, 0.5f, 0.01f);
    // The crate rested on the ground while on the default layer. Changing its layer must undo an
    // existing contact, not just prevent new ones.
    ghost.Object().SetLayer(9);
    RunSeconds(1.5);
    EXPECT_LT(ghost.Position().y, -5);
}

TEST_F(Bodies, AreCarriedByAKinematicObjectThatIsMovedEachStep) {
    SceneObject& lift = AddGround(10);
    lift.Add<RigidBody>().SetKinematic(true);
    const RigidBody& crate = AddCrate({0, 0.5f, 0});
    RunSeconds(2);
    // The object is moved, not the body, and the physics has to turn that into motion that carries
    // the crate. Three seconds at (0.5, 1) add 1.5 along x and 3 in height to the starting 0.5.
    lift.Add<EachStep>([&] { lift.Move(Vec3{0.5f, 1, 0} * Clock::Delta()); });
    RunSeconds(3);
    EXPECT_LT(Distance(crate.Position(), {1.5f, 3.5f, 0}), 0.25f);
}

TEST_F(Bodies, RefuseImpossibleInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AddGround();
    PlainCar car;
    const std::vector<std::function<void()>> abuses{
        [&] { car.body.SetVelocity({nan, 0, 0}); },
        [&] { car.body.AddForce({0, INFINITY, 0}); },
        [&] { car.body.AddImpulseAt(kUp, Vec3(nan)); },
        [&] { car.body.MovePosition(Vec3(nan)); },
        [&] { car.body.SetMass(0); },
        [&] { car.wheels[0]->motorTorque = nan; },
        [&] { car.object.Add<MeshCollider>().SetTriangles(std::vector<Vec3>(5, kUp)); },
        [&] {
            // Three points allow indices 0 to 2, so index 7 points past the end.
            World::Create("Torn").Add<MeshCollider>().SetTriangles(std::vector{kUp, kRight, kForward},
                                                                   std::vector{0u, 1u, 7u});
        },
    };
    for (const auto& abuse : abuses) {
        abuse();
        // Some bad values, such as the wheel's torque, are plain assignments and can be noticed no
        // sooner than when the world runs.
        RunFrames(3);
        // Exactly one error per abuse, even over three frames. The exchange empties the log for
        // the next case, and the index in the message names the one that failed.
        EXPECT_EQ(std::exchange(_log.errors, {}).size(), 1u) << &abuse - abuses.data();
    }
    car.body.SetRotation({0, 0, 0, 0});
    RunSeconds(1);
    // The refused values must have left no trace: the car still stands where it began.
    EXPECT_LT(Length(car.body.Position()), 0.01f);
}

using Triggers = PhysicsFixture;

TEST_F(Triggers, TellBothSidesAndEndHoweverTheVisitorLeaves) {
    // Moving away, being switched off and being destroyed must all end the overlap in the same
    // way.
    const std::function<void(SceneObject&)> exits[] = {
        [](SceneObject& visitor) { visitor.Move({0, 0, 20}); },
        [](SceneObject& visitor) { visitor.SetActive(false); },
        [](SceneObject& visitor) { Destroy(visitor); },
    };
    for (const auto& leave : exits) {
        Clear();
        AddGround();
        SceneObject& zone = World::Create("Zone");
        zone.Add<SphereCollider>(3).SetTrigger(true);
        const Witness& ofZone = zone.Add<Witness>();
        // The crate's nearest corner is at (2.5, 2.5, 2.5), 4.3 from the centre of a sphere of
        // radius 3, although the boxes around both overlap.
        SceneObject& visitor = AddCrate({3, 3, 3}).SetUsesGravity(false).Object();
        const Witness& ofVisitor = visitor.Add<Witness>();
        RunFrames(5);
        EXPECT_EQ(ofZone.story, "") << "only their bounding boxes overlap";

        // The crate's underside is now at 2.9, just inside the sphere's top at 3.
        visitor.SetPosition({0, 3.4f, 0});
        RunSeconds(2);
        EXPECT_EQ(ofVisitor.story, "bs");
        leave(visitor);
        RunFrames(3);
        // The visitor's witness may be gone along with it, so after leaving just the zone's story
        // is read.
        EXPECT_EQ(ofZone.story, "bse");
    }
}

TEST_F(Triggers, CanBeMadeOfASolidThatIsBeingTouched) {
    SceneObject& water = AddGround(10);
    const Witness& witness = water.Add<Witness>();
    AddCrate({0, 0.5f, 0});
    RunSeconds(0.5);
    water.Get<Collider>()->SetTrigger(true);
    RunSeconds(2);
    // Capitals stand for solid contacts and small letters for triggers. The solid contact must end
    // before the trigger's begins, and the last e comes when the crate has fallen through.
    EXPECT_EQ(witness.story, "BSEbse");
}

using Casts = PhysicsFixture;

TEST_F(Casts, FindTheTopOfEveryKindOfCollider) {
    // A pyramid standing on its tip, with its flat side up at y = 1.
    const std::vector<Vec3> pyramid{{-2, 1, -2}, {2, 1, -2}, {0, 1, 2}, {0, -1, 0}};
    const auto land = std::make_shared<TerrainData>(8, 8, 5);
    // The peak of 7 in one corner, doubled by the scale, lifts the terrain's bounds above the
    // ray's start at 10, while the ground under the ray stays level at 1.
    for (int i = 0; i < 25; ++i) land->SetHeight(i % 5, i / 5, i == 0 ? 7 : 1);
    const std::function<void(SceneObject&)> kinds[] = {
        [](SceneObject& object) { object.Add<BoxCollider>(Vec3(2)); },
        [](SceneObject& object) { object.Add<SphereCollider>(0.5f, Vec3{0, 0.5f, 0}); },
        [](SceneObject& object) { object.Add<CapsuleCollider>(1, 6, Vec3{}, CapsuleCollider::Along::X); },
        [&](SceneObject& object) { object.Add<MeshCollider>().SetTriangles(pyramid); },
        [&](SceneObject& object) { object.Add<MeshCollider>().SetTriangles(pyramid, std::vector{0u, 2u, 1u}); },
        [&](SceneObject& object) { object.AddChild("Land", {-5, 0, -4.5f}).Add<TerrainCollider>(land); },
    };
    for (const auto& add : kinds) {
        SCOPED_TRACE(&add - kinds);
        Clear();
        SceneObject& object = World::Create("Thing", {10, 0, 0}, Euler(0, 30, 0));
        // Each shape has its top at 1 before scaling, so doubling puts it at 2 for all of them.
        object.SetLocalScale(Vec3(2));
        add(object);
        const CastHit hit = Physics::CastRay({10, 10, 0}, -kUp).value();
        EXPECT_LT(Distance(hit.point, {10, 2, 0}), 0.01f);
        EXPECT_GT(hit.normal.y, 0.999f);
        // The sphere touches when its centre is 0.5 above the top: 10 - 2 - 0.5 = 7.5.
        EXPECT_NEAR(Physics::CastSphere({10, 10, 0}, 0.5f, -kUp, 20).value().distance, 7.5f, 0.05f);
        // The top is 8 away, so a ray of 7.9 must fall short.
        EXPECT_FALSE(Physics::CastRay({10, 10, 0}, -kUp, 7.9f));
    }
}

TEST_F(Casts, AgreeWithTheTerrainsOwnHeights) {
    const auto land = std::make_shared<TerrainData>(30, 20, 6);
    // Uneven heights keep the cells from being level, so a swapped axis or a wrong cell would
    // show.
    for (int i = 0; i < 36; ++i) land->SetHeight(i % 6, i / 6, static_cast<float>(i * i % 7));
    World::Create("Land").Add<TerrainCollider>(land);
    for (float t = 0.5f; t < 19; t += 0.7f) {
        for (const Vec3& direction : {-kUp, Vec3{0.1f, -1, 0.03f}}) {
            const Vec3 point = Physics::CastRay({t * 1.3f, 12, 19 - t}, direction).value().point;
            // Compared at the point that was hit and not below the ray's start, so the slanted ray
            // is held to the same heights.
            EXPECT_NEAR(point.y, land->HeightAt(point.x, point.z), 1e-3f);
        }
    }
}

// Blocks of size 1 stand 2 apart along the ray, with near faces at 1.5, 3.5, 5.5 and 7.5. The
// distance returned tells which one stopped the ray. No step runs, so the crate stays in place.
TEST_F(Casts, OverlookWhatTheirFilterSaysAndWhatTheyStartIn) {
    AddBlock({}, Vec3(1));
    AddBlock({0, 0, 2}, Vec3(1)).Get<Collider>()->SetTrigger(true);
    RigidBody& body = AddCrate({0, 0, 4});
    AddBlock({0, 0, 6}, Vec3(1)).SetLayer(kIgnoreRaycastLayer);
    AddBlock({0, 0, 8}, Vec3(1));
    const auto reach = [](const CastFilter& filter) {
        return Physics::CastRay({}, kForward, 20, filter).value().distance;
    };
    EXPECT_FLOAT_EQ(reach({.hitsTriggers = true}), 1.5f);
    // By default the ray passes the block it starts in and the trigger, and stops at the crate.
    EXPECT_FLOAT_EQ(reach({}), 3.5f);
    EXPECT_FLOAT_EQ(reach({.layers = LayerMask::All(), .ignoredBody = body}), 5.5f);
    // Without a layer mask of its own the filter also passes the block on the raycast-ignoring
    // layer.
    EXPECT_FLOAT_EQ(reach({.ignoredBody = body}), 7.5f);
}

TEST_F(Casts, SeeADentedMesh) {
    std::vector<Vec3> points;
    // Ten points along each axis, from 0/4.5 - 1 = -1 to 9/4.5 - 1 = 1, fill a cube.
    for (int i = 0; i < 1000; ++i) points.emplace_back(Vec3(i % 10, i / 10 % 10, i / 100) / 4.5f - 1.f);
    MeshCollider& panel = World::Create("Panel").Add<MeshCollider>().SetTriangles(points);
    EXPECT_NEAR(Physics::CastRay({0, 0, 5}, -kForward).value().point.z, 1, 0.01f);
    // Pulls all points beyond 0.4 back to that plane. Setting the points again must replace the
    // old shape, or the ray would still stop at 1.
    for (Vec3& point : points) point.z = std::min(point.z, 0.4f);
    panel.SetTriangles(points);
    EXPECT_NEAR(Physics::CastRay({0, 0, 5}, -kForward).value().point.z, 0.4f, 0.01f);
}
