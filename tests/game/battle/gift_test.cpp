#include "game/battle/pickups/gift.h"
#include "engine/physics/collider.h"
#include "tests/game/event_scenes/stage_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

using Gifts = StageFixture;

/// A gift lies still where it lands on the ground, but not on a loose crate, which would leave it hanging in the air
/// once the crate is knocked away: it falls on until it meets something that stays put.
TEST_F(Gifts, SettleOnlyOnWhatStaysPut) {
    struct Case {
        const char* what;
        bool isLoose;
    };
    for (const Case& each : {Case{"the ground", false}, Case{"a loose crate", true}}) {
        SCOPED_TRACE(each.what);
        SceneObject& under = AddBlock({0, 0.5f, 0}, Vec3(2));
        if (each.isLoose) under.Add<RigidBody>().SetMass(50);
        RigidBody& gift = AddCrate({0, 4, 0});
        gift.Object().Add<Gift>();
        RunSeconds(1.5);
        EXPECT_EQ(gift.Object().Get<Collider>()->IsTrigger(), !each.isLoose);
        EXPECT_EQ(gift.IsKinematic(), !each.isLoose);
        DestroyNow(under);
        DestroyNow(gift.Object());
        RunFrames();
    }
}

}  // namespace
}  // namespace test
