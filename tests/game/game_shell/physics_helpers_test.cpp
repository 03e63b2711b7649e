/*
 * Steps simulated rigid bodies through short spans and checks two helper components by the speeds
 * they leave, a joint anchor and a logged line.
 */
#include "game/game_shell/helpers/physics_helpers.h"

#include <cstdio>

#include "engine/physics/joint.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

using namespace engine;
using namespace game;

using PhysicsHelpers = test::PhysicsFixture;

TEST_F(PhysicsHelpers, ACompressedBodyFallsFreelyButIsNotFlung) {
    RigidBody& crate = AddCrate({0, 100, 0}, Vec3(1), 10);
    crate.Object().Add<RigidbodyVelocityCompressor>();
    test::RunSeconds(1);
    EXPECT_NEAR(crate.Velocity().y, -9.8f, 0.5f);

    crate.SetVelocity({60, 0, 0});
    test::RunSeconds(0.1f);
    // Falling is left alone, but a sideways speed of 60 is down to about 5 within a tenth of a
    // second.
    EXPECT_NEAR(crate.Velocity().x, 5, 0.5f);
}

TEST_F(PhysicsHelpers, AHingeRisesWithItsBodysSpeedAndCanSayHowHardItWorks) {
    RigidBody& mover = AddCrate({0, 50, 0});
    mover.SetVelocity({10, 0, 0});
    RigidBody& plate = AddCrate({5, 50, 0}, {1, 0.1f, 1}, 5);
    HingeJoint& hinge = plate.Object().Add<HingeJoint>();
    hinge.Connect({.anchor = {0.5f, 0, 0}, .axis = kForward});
    auto& lift = plate.Object().Add<HingeJointDistance>();
    lift._mainRB = mover;
    lift._log = true;
    const test::LogCapture log;
    test::RunSeconds(0.1f);

    // A hinge without a connected anchor would read as y = 0 here, which is outside the tolerance
    // and fails.
    EXPECT_NEAR(hinge.Mount().connectedAnchor.value_or(Vec3{}).y, -0.155f, 0.001f);
    ASSERT_FALSE(log.infos.empty());
    float load = -1, torque = -1, speed = -1;
    // The three numbers come in the order load, torque, speed; sscanf returns how many it
    // converted.
    ASSERT_EQ(std::sscanf(log.infos.back().c_str(), "%f  %f  %f", &load, &torque, &speed), 3) << log.infos.back();
    EXPECT_GT(torque, 1) << "the hinge holds the plate up";
    EXPECT_NEAR(speed, 10, 0.5f);
    EXPECT_GE(load, 0);
}
