#include "game/game_shell/helpers/physics_helpers.h"

#include "tests/engine/physics/physics_fixture.h"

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
    EXPECT_NEAR(crate.Velocity().x, 5, 0.5f);
}
