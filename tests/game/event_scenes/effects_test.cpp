/*
 * Checks scene effects that change shared state or depend on the camera: the time scale, moving
 * props, fog and sky, materials and a pulsing scale. The tests set up a component, often with a
 * camera, let game time run and read the result from the body, the clock or the environment. Props
 * get a mesh through Show so that a camera can have them in view.
 */
#include "engine/render/environment.h"
#include "engine/tween/tween.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/effects/moving_props.h"
#include "game/event_scenes/effects/scene_looks.h"
#include "game/event_scenes/effects/slow_motion.h"
#include "game/framework/core/pause_manager.h"
#include "game/game_shell/var_static.h"
#include "tests/game/event_scenes/stage_fixture.h"

using namespace engine;
using namespace game;
using namespace test;

namespace {

class Effects : public StageFixture {
protected:
    static MeshRenderer& Show(SceneObject& object) {
        return AddMesh(object, MakeMesh({.positions = {kUp, kRight, kForward}, .subMeshes = {{0, 1, 2}}}),
                       MakeMaterial());
    }

    /// It shuttles between x = 100 and x = 110 at 5 m/s.
    static RigidBody& AddPlatform() {
        SceneObject& object = World::Create("Track", {100, 0, 0}).AddChild("Platform");
        Show(object);
        MoveRB& platform = object.Add<MoveRB>();
        // The end is relative to the start: the parent stands at x = 100, so 10 here means 110 in
        // the world.
        platform.EndPosition = {10, 0, 0};
        platform.Speed = 5;
        platform.UseRBMovePosition = true;
        return object.Add<RigidBody>().SetKinematic(true);
    }

    // Reads the velocity at the end of the wait, not the distance covered, so a body that has just
    // stopped counts as still.
    static bool Moves(const RigidBody& body) {
        RunSeconds(0.6);
        return body.Velocity() != Vec3{};
    }
};

}  // namespace

TEST_F(Effects, SlowMotionSurvivesAPauseAndEndsWithTheLevel) {
    SlowMotion& slowMotion = World::Create("Slow").Add<SlowMotion>();
    slowMotion.icon = World::Create("Icon").Add<ui::Image>();
    slowMotion.ToogleTime();
    EXPECT_EQ(slowMotion.icon->color, (Color{0, 1, 0, 1}));
    PauseManager::SetPause(true);
    EXPECT_EQ(Clock::TimeScale(), 0);
    PauseManager::SetPause(false);
    EXPECT_EQ(Clock::TimeScale(), 0.3f);

    // The time scale outlives the scene, so it has to be put back when the component goes.
    Clear();
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(SlowMotion::IsSlowMoOn());
}

TEST_F(Effects, APlatformShuttlesWhileItIsNearOrInSight) {
    const RigidBody& platform = AddPlatform();
    SceneObject& camera = AddCamera({100, 0, 300});
    EXPECT_FALSE(Moves(platform));

    camera.LookAt({100, 0, 0});
    Bounds covered;
    // Nine seconds at 5 m/s make 45 m, more than two round trips of 20 m, so both ends are
    // reached.
    Watch(9, [&] { covered.Include(platform.Position()); });
    EXPECT_EQ(covered.min.x, 100);
    EXPECT_EQ(covered.max.x, 110);

    camera.SetPose({100, 0, 50}, kNoRotation);
    EXPECT_TRUE(Moves(platform)) << "out of sight, but near";
    // From z = -300 the unturned camera looks at the platform. The jump to +300 leaves it far
    // behind the camera, so a platform that was moving has to stop again.
    camera.SetPose({100, 0, -300}, kNoRotation);
    RunFrames(2);
    camera.SetPosition({100, 0, 300});
    EXPECT_FALSE(Moves(platform));
}

TEST_F(Effects, OnlineOnlyTheMasterMovesAPlatform) {
    VarStatic::Multyplayer = true;
    AddCamera({100, 0, -20});
    EXPECT_FALSE(Moves(AddPlatform()));
}

TEST_F(Effects, AHingedPropFreezesOutOfSightAndGoesOnAsItWas) {
    RigidBody& hammer = AddCrate({2, 0, 0});
    Show(hammer.Object());
    hammer.Object().Add<HingeJoint>().SetMotor({90, 1000}).Connect({.anchor = {-2, 0, 0}, .axis = kForward});
    hammer.Object().Add<HIngeJointVisibleHandler>();
    SceneObject& camera = AddCamera({0, 0, -300});
    RunSeconds(0.5);

    camera.SetRotation(Euler(0, 180, 0));
    RunFrames(2);
    const Vec3 place = hammer.Position();
    RunSeconds(2);
    // Still turning at 90 degrees a second, the crate would be half a circle further after 2
    // seconds, 4 m away on its 2 m arm.
    EXPECT_LT(Distance(hammer.Position(), place), 0.02f);

    camera.SetRotation(kNoRotation);
    RunFrames();
    EXPECT_NEAR(hammer.AngularVelocity().z * kRadToDeg, 90, 2);
}

TEST_F(Effects, FogLiesBelowTheWaterAndOnlyAFreeSkyDrifts) {
    SceneObject& camera = AddCamera({0, -52, 0});
    camera.Add<UnterwaterFog>();
    camera.Add<Sky>();
    Environment& environment = Environment::Current();
    environment.sky.canRotate = false;
    RunSeconds(1);
    EXPECT_FALSE(environment.fog.enabled);
    EXPECT_EQ(environment.sky.rotation, 0);

    // At y = -52 the view is still clear; one unit lower the fog is on.
    camera.Move(-kUp);
    environment.sky.canRotate = true;
    RunSeconds(2);
    EXPECT_TRUE(environment.fog.enabled);
    EXPECT_NEAR(environment.sky.rotation, 0.25f, 0.02f);
}

TEST_F(Effects, MaskingOneObjectLeavesItsMaterialsOtherUsersAlone) {
    MeshRenderer& renderer = Show(World::Create("Car"));
    const MaterialPtr shared = renderer.materials[0];
    MaskObject::Init({renderer});
    EXPECT_EQ(renderer.materials[0]->renderOrder, 3002);
    EXPECT_EQ(shared->renderOrder, RenderOrder::Opaque);
}

TEST_F(Effects, APulseBeatsTwiceAfterEachRest) {
    Tween::Install();
    SceneObject& heart = World::Create("Heart");
    Pulsing& pulsing = heart.Add<Pulsing>();
    pulsing._targetScale = Vec3(2);
    pulsing._delayOnStart = true;
    // Sampled each half second, the peaks come at 1.5 and 2.5, then at 4.5 after a rest. A cycle
    // thus takes 3 seconds: one of rest and two beats of one second.
    for (const float scale : {1, 1, 2, 1, 2, 1, 1, 1, 2, 1}) {
        RunSeconds(0.5);
        EXPECT_NEAR(heart.LocalScale().x, scale, 0.1f) << Clock::Time();
    }
}
