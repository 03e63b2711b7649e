/*
 * Checks hinge and configurable joints on doors, a turning arm, a towed chain and a hanging load.
 * A test builds its bodies, connects a joint, lets frames run and compares angles, distances and
 * forces with values reckoned by hand. Where a joint may break, the test holds a Ref, which turns
 * false once the joint is gone.
 */
#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace test;

namespace {

class Joints : public PhysicsFixture {
protected:
    /// A door on the car's right side, hinged at its front edge: it opens toward negative angles.
    static HingeJoint& HangDoor(const PlainCar& car, float breakForce) {
        SceneObject& door = car.object.AddChild("Door", {0.88f, 0.7f, 0});
        door.Add<BoxCollider>(Vec3{0.08f, 0.6f, 1});
        // The door takes over the car's velocity; hung at rest on a car doing 40 m/s, it would
        // wrench the hinge at once.
        door.Add<RigidBody>().SetMass(15).SetVelocity(car.body.Velocity());
        HingeJoint& hinge = door.Add<HingeJoint>().SetLimits(HingeLimits{-70, 0});
        hinge.Connect({.connectedBody = car.body, .anchor = {0, 0, 0.5f}, .axis = kUp, .breakForce = breakForce});
        return hinge;
    }
};

}  // namespace

TEST_F(Joints, ADoorThatComesLooseAtSpeedSwingsWithinItsLimits) {
    AddGround();
    PlainCar car({}, kNoRotation, 40);
    RunFrames(8);
    const Ref<HingeJoint> hinge = HangDoor(car, 3000);
    hinge->Object().Get<RigidBody>()->AddImpulse({15, 0, 0});
    // Braking holds the hinge back while the door's mass runs on, which swings a door hinged at
    // its front further open.
    car.Drive(0, 0, 900);
    float widest = 0;
    Watch(3, [&] {
        // A failed ASSERT leaves just this lambda, not the test, so the hinge is checked again in
        // each frame before it is used.
        ASSERT_TRUE(hinge);
        ASSERT_NEAR(hinge->Angle(), -35, 39);
        ASSERT_LT(Distance(hinge->Object().PointToWorld({0, 0, 0.5f}), car.object.PointToWorld({0.88f, 0.7f, 0.5f})),
                  0.03f);
        widest = std::min(widest, hinge->Angle());
    });
    EXPECT_NEAR(widest, -70, 4);
    EXPECT_GT(hinge->Object().LocalPosition().x, 1.2f);
}

TEST_F(Joints, BreakAboveTheirForceAndSaySo) {
    AddGround();
    PlainCar car;
    const Ref<HingeJoint> hinge = HangDoor(car, 1000);
    RigidBody& door = *hinge->Object().Get<RigidBody>();
    const Witness& witness = door.Object().Add<Witness>();
    float pull = 700;
    // The lambda reads pull by reference, so raising the variable later raises the force. With the
    // door's weight of about 147 N, a pull of 700 loads the hinge with 847, under its 1000, and a
    // pull of 1000 with 1147, over it.
    door.Object().Add<EachStep>([&] { door.AddForce(-kUp * pull); });
    RunSeconds(1);
    ASSERT_TRUE(hinge);
    EXPECT_NEAR(hinge->CurrentForce().y, 700 + 15 * kGravity, 30);

    pull = 1000;
    RunSeconds(0.2);
    EXPECT_FALSE(hinge);
    EXPECT_TRUE(witness.story.starts_with("J")) << witness.story;
}

TEST_F(Joints, SpringsSeekTheirAngleAndMotorsTheirSpeed) {
    RigidBody& arm = AddCrate({0, 0, 1}, {0.3f, 0.3f, 2}, 10).SetUsesGravity(false);
    HingeJoint& hinge = arm.Object().Add<HingeJoint>().SetSpring(HingeSpring{200, 60, 30}).SetMotor({-90, 5000});
    // With no connected body the hinge holds the arm to the world; the anchor, 1 m behind the
    // arm's centre, lies at the origin.
    hinge.Connect({.anchor = {0, 0, -1}, .axis = kUp});
    RunSeconds(4);
    EXPECT_NEAR(arm.Object().EulerAngles().y, 30, 1);
    EXPECT_NEAR(hinge.Angle(), 30, 1);

    hinge.SetMotorOn(true);
    RunSeconds(5);
    EXPECT_NEAR(arm.AngularVelocity().y * kRadToDeg, -90, 2);
    EXPECT_NEAR(Length(arm.Position()), 1, 0.01f);
}

TEST_F(Joints, AChainOfLimbsTowedInCirclesStaysWhole) {
    AddGround();
    PlainCar car;
    std::vector<RigidBody*> chain{&car.body};
    for (int i = 0; i < 10; ++i) {
        SceneObject& link = World::Create("Link", {0, 0.6f, -2.5f - 0.5f * static_cast<float>(i)});
        link.Add<CapsuleCollider>(0.08f, 0.5f, Vec3{}, CapsuleCollider::Along::Z);
        RigidBody& body = link.Add<RigidBody>().SetMass(i == 9 ? 20 : 5);
        ConfigurableJoint& joint = link.Add<ConfigurableJoint>();
        if (i % 2) joint.SetMotions({.angularZ = JointMotion::Limited, .angularZLimit = 40});
        joint.Connect({.connectedBody = chain.back(), .anchor = {0, 0, 0.25f}});
        chain.push_back(&body);
    }
    car.Drive(1500, 12);
    Watch(10, [&] {
        // Starts at 2 because chain[0] is the car, whose centre is 2.5 m from the first link; the
        // links lie 0.5 m apart.
        for (size_t i = 2; i < chain.size(); ++i)
            ASSERT_LT(Distance(chain[i]->Position(), chain[i - 1]->Position()), 0.65f);
    });
    car.Drive(0, 0, 3000);
    RunSeconds(8);
    EXPECT_LT(Length(chain.back()->Velocity()), 0.1f);
}

TEST_F(Joints, AShrinkingLimitPullsInAndALostBodyLetsGo) {
    RigidBody& hook = AddCrate({0, 5, 0}).SetKinematic(true);
    RigidBody& load = AddCrate({0, 4, 0}, Vec3(0.5f));
    ConfigurableJoint& joint =
        load.Object().Add<ConfigurableJoint>().SetMotions({.y = JointMotion::Limited, .linearLimit = 2});
    joint.Connect({.connectedBody = hook, .connectedAnchor = Vec3{}});
    RunSeconds(3);
    EXPECT_NEAR(load.Position().y, 3, 0.02f);
    joint.SetLinearLimit(1.8f);
    RunSeconds(1);
    EXPECT_NEAR(load.Position().y, 3.2f, 0.02f);

    Destroy(hook.Object());
    RunSeconds(1);
    // No ground was added, so a second of free fall takes the load about 4.9 m down, from 3.2 to
    // below 0.
    EXPECT_LT(load.Position().y, 0);
}
