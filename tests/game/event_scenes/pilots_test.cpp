/*
 * Puts a bot and its prey at opposite ends of a floor with a hole in it, and checks where the
 * bot's pilot leads. The pilot is an object with a position of its own, so a test can measure how
 * far it is from the car. The fixture lays the floor, then the navigation, then the cars, and
 * gives the pursuit component to the second car alone. Tests set goals on the pilot directly or
 * raise static events, let frames run and then read its target body or target position.
 */
#include "content/cars/cars.h"
#include "content/catalogue.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/cube_battle/cube_disconnecter.h"
#include "game/event_scenes/cube_battle/nav_mesh_enemy_target.h"
#include "game/event_scenes/cube_battle/nav_mesh_field.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "tests/game/event_scenes/stage_fixture.h"

using namespace engine;
using namespace game;
using namespace test;

namespace {

/// A bot and its prey, with a hole 30 m across between them in a floor of 150 m.
class Pilots : public StageFixture {
protected:
    Pilots() {
        Tween::Install();
        content::RegisterContent();
        for (SceneObject* cube : AddCubeFloor(15, 10)) {
            cube->Add<NavMeshSource>();
            // The larger of the two distances decides, so the hole is square: a cube centred at
            // (10, 0, 10) goes because 10 is not above 15, while one at (20, 0, 0) stays.
            cube->SetActive(std::max(std::abs(cube->Position().x), std::abs(cube->Position().z)) > 15);
        }
        AddNavigation();
        _prey = AddRealCar({0, 0, 45});
        _car = AddRealCar({0, 0, -45});
        _bot = _car->Object().Add<PursuitAIControl>();
        // Read straight after Add with no frame in between, so the component must already have its
        // pilot when Add returns.
        _pilot = _bot->Pilot();
    }

    static void AddNavigation() {
        // Lives until the function returns, so it spans every Add here and the fields that are set
        // after it.
        const Construction construction;
        SceneObject& level = World::Create("Level");
        level.Add<CarManager>();
        ObjectPool& pool = level.Add<ObjectPool>();
        pool._pools = {
            {std::string(NavMeshController::_navMeshAgentPoolTag), Template("Pilot", NavMeshEnemyTarget::Build), 1},
            {"DamageText", content::DamageTextTemplate(), 1}};
        level.Add<NavMeshController>()._objectPool = pool;
        NavMeshBuilder& builder = level.Add<NavMeshBuilder>();
        builder.size = {150, 20, 150};
        builder.settings.agentRadius = 5;
        level.Add<NavMeshFieldSizeController>()._localNavMeshBuilder = builder;
    }

    static CarController& AddRealCar(Vec3 position) {
        CarController& car = *content::CarTemplate("vaz2109").Instantiate(position).Get<CarController>();
        CarManager::AddCar(car);
        return car;
    }

    // Measured in a straight line, not along the path round the hole.
    float Lead() const { return Distance(_pilot->Object().Position(), _car->Object().Position()); }

    Ref<CarController> _prey, _car;
    Ref<PursuitAIControl> _bot;
    Ref<NavMeshEnemyTarget> _pilot;
};

}  // namespace

TEST_F(Pilots, LeadABotRoundAHoleToItsPreyAndThenAway) {
    RunSeconds(2);
    // The goal is chosen before the bot may move: two seconds in, the pilot has the prey as its
    // target but is still within 1 m of its car.
    EXPECT_LT(Lead(), 1) << "the bot is still frozen";
    EXPECT_EQ(_pilot->TargetBody(), _prey->RB());

    _bot->UnfreezeMove();
    bool hasHit = false;
    // The flag is latched with |=, so a later hit on some other body cannot clear it.
    _bot->OnHitRB.Add(&_log, [&](RigidBody& body) { hasHit |= _prey->RB() == &body; });
    // A fall ends the wait as well, so a bot that drives into the hole is reported with the place
    // where it fell instead of as a timeout.
    ASSERT_TRUE(RunUntil([&] { return hasHit || _car->Object().Position().y < -1; }));
    EXPECT_TRUE(hasHit) << "it fell at " << _car->Object().Position().x << ", " << _car->Object().Position().z;
}

TEST_F(Pilots, WaitForAStalledCarAndThenGoBackToIt) {
    // The car stays where it is, so any change in the lead comes from the pilot.
    _car->BlockControl = true;
    _bot->UnfreezeMove();
    _pilot->SetToPosition({40, 0, -45});
    RunSeconds(0.9);
    EXPECT_NEAR(Lead(), 40, 0.5f);
    // The pilot holds its place 40 m off at 0.9 s and is back within 5 m at 1.3 s, so its patience
    // runs out between the two.
    RunSeconds(0.4);
    Watch(3, [&] { ASSERT_LT(Lead(), 5); });
}

TEST_F(Pilots, GiveUpAFixedGoalOnlyWhenForced) {
    RunFrames();
    // This event swaps the prey for a bare point, which has no body and lies less than 29 m from
    // the origin.
    Vantor::CubeDisconnecter::OnPrepareToDissconectCubes.Raise();
    EXPECT_FALSE(_pilot->TargetBody());
    EXPECT_LT(Length(_pilot->TargetPosition()), 29);

    RigidBody& finish = AddCrate({60, 0, 0}).SetKinematic(true);
    Bridge::OnBridgeAppear.Raise(finish);
    // The same event that displaced the prey above must leave the bridge's goal alone.
    Vantor::CubeDisconnecter::OnPrepareToDissconectCubes.Raise();
    EXPECT_EQ(_pilot->TargetBody(), &finish);

    const Vec3 gift{-40, 0, 0};
    // Passing true replaces even the goal that the event could not move, and the bridge's event,
    // raised again, does not win it back.
    _pilot->SetTarget({gift, false}, true);
    Bridge::OnBridgeAppear.Raise(finish);
    RunFrames(2);
    EXPECT_EQ(_pilot->TargetPosition(), gift);
}

/// A goal body that drops through the floor or is put away is given up for a car; a wreck is still driven at, until it
/// is hit, and a point is kept until the car is within 10 m of it.
TEST_F(Pilots, GiveUpAGoalOnlyWhenItHasGone) {
    // A change made to a decoy car once it is the goal, and whether the pilot then turns to the
    // prey.
    struct Case {
        const char* what;
        std::function<void(SceneObject& goal)> change;
        bool isGivenUp;
    };
    const Case cases[]{
        {"one that stays", [](SceneObject&) {}, false},
        {"one that drops below the floor", [](SceneObject& goal) { goal.Get<RigidBody>()->SetPosition({30, -2, 0}); },
         true},
        {"one that is put away", [](SceneObject& goal) { goal.SetActive(false); }, true},
        {"a wreck", [](SceneObject& goal) { goal.Get<CarController>()->CarHealth()->SetDie(); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case gets a fresh decoy, because the change may leave the last one dropped,
        // inactive or wrecked. It is taken off the manager's list before it is destroyed, so the
        // list never holds a dead car.
        CarController& decoy = AddRealCar({30, 0, 0});
        RunFrames();
        _pilot->SetTarget({*decoy.RB(), true}, false);
        each.change(decoy.Object());
        RunFrames(3);
        EXPECT_EQ(_pilot->TargetBody() == _prey->RB(), each.isGivenUp);
        CarManager::RemoveCar(decoy);
        DestroyNow(decoy.Object());
        RunFrames();
    }

    // The bot was never unfrozen here and was put at z -45, so a goal at z -30 is outside the 10 m
    // and one at z -37 is inside.
    _pilot->SetTarget({Vec3{0, 0, -30}, true}, false);
    RunFrames(3);
    EXPECT_FALSE(_pilot->TargetBody()) << "16 m away";
    _pilot->SetTarget({Vec3{0, 0, -37}, true}, false);
    RunFrames(3);
    EXPECT_EQ(_pilot->TargetBody(), _prey->RB()) << "9 m away";
}
