/*
 * Checks how a car is dented, broken, repaired and killed, from the dent formula on bare vertices
 * up to real crashes, rams and falls. Most tests share a fixture with one car on the proving
 * ground. Some hand its damage controller contacts made up by hand, others place cars and let
 * physics produce them; either way frames must run before health, parts or glass are read. Repairs
 * go through the car's health, and tests that hit more than once rely on them to start again from
 * a whole car.
 */
#include "content/cars/cars.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/vehicle/damage/car_damage_calculation.h"
#include "game/vehicle/damage/detachable_object.h"
#include "game/vehicle/damage/glass_do.h"
#include "game/vehicle/damage/hazards.h"
#include "game/vehicle/effects/light_object.h"
#include "game/vehicle/effects/vehicle_vfx.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/vehicle_layers.h"
#include "game/vehicle/wheels/wheel.h"
#include "tests/support/log_capture.h"
#include "tests/support/proving_ground.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

// One vertex lies at the centre of the blow, one at distance 1, where nothing may move, and the
// other 2998 at 0.5.
TEST(Dent, PushesWhatLiesInsideItsRadiusAndSumsTheSameOnAnyNumberOfThreads) {
    std::vector<Vec3> before(3000, Vec3{0.5f, 0, 0}), after(before.size());
    before[0] = {};
    before[1] = {1, 0, 0};
    CarDamageCalculation dent{
        .OriginalVerties = before, .NewVerties = after, .normal = kForward, .impactVelocity = 16, .collider = true};
    const float total = dent.Run();
    EXPECT_FLOAT_EQ(after[0].z, 0.1f);
    EXPECT_EQ(after[1], before[1]);
    // The push fades as exp(-d * d / 2): at 0.5 that is exp(-0.125), so about 0.088 of the full
    // 0.1.
    EXPECT_FLOAT_EQ(after.back().z, 0.1f * std::exp(-0.125f));
    // The falloff enters the sum squared: 3 from the centre and 3 * exp(-0.25) from each of the
    // 2998, about 7007.5 in all.
    EXPECT_NEAR(total, 3 + 2998 * 3 * std::exp(-0.25f), 1);
    // Exact equality on purpose. Float sums depend on the order of adding, so the way the work is
    // shared out must not affect it.
    EXPECT_EQ(dent.Run(), total);

    // The radius stays between 0.1 and 1, or reaches 5 for a lasting contact. A speed that is not
    // a number must still give a usable radius.
    for (const auto& [speed, lasting, radius] :
         {std::tuple{0.f, false, 0.1f}, {80.f, false, 1.f}, {80.f, true, 5.f}, {NAN, false, 1.f}}) {
        EXPECT_EQ((CarDamageCalculation{.impactVelocity = speed, .fromStayCollision = lasting}.ImpactRadius()), radius);
    }
    // Noise is zero at whole coordinates, negative ones included, and must show no seam where two
    // cells meet, here at -1.
    EXPECT_EQ(CarDamageCalculation::PerlinNoise(-3, 7), 0);
    EXPECT_NEAR(CarDamageCalculation::PerlinNoise(-1.001f, 0.4f), CarDamageCalculation::PerlinNoise(-0.999f, 0.4f),
                0.01f);
}

class Damage : public ProvingGround {
protected:
    /// A blow square on the nose.
    Contact Blow(float impulse, Ref<RigidBody> other = {}, float speed = 10) const {
        // The point follows the car, but the directions are those of the world, so the blow is
        // square only while the car faces kForward.
        const Vec3 nose = car.Object().PointToWorld({0, 0.55f, car.Bounds().max.z});
        return {.otherBody = other,
                .otherObject = other ? &other->Object() : nullptr,
                .relativeVelocity = -kForward * speed,
                .impulse = -kForward * impulse,
                .points = {{nose, -kForward}}};
    }

    /// The share of health that a contact costs a whole car.
    float CostOf(const Contact& contact) {
        // Expects a whole car, since the cost is measured from full health, and leaves a whole one
        // behind, so calls can follow one another.
        damage.OnContactBegin(contact);
        RunFrames();
        const float cost = 1 - health.GetHealth();
        health.FixCar(1, true, true);
        health.Respawn();
        return cost;
    }

    CarController& car = AddCar();
    VehicleDamageController& damage = *car.DamageController();
    CarHealth& health = *car.CarHealth();
};

TEST_F(Damage, OnlyContactsThatAreHardSquareAndUnprotectedCount) {
    const auto body = [](std::string name, float mass) -> RigidBody& {
        // Far from the car, so that it never really touches it; only its mass and name matter to
        // the contact.
        return World::Create(name, {50, 0, 0}).Add<RigidBody>().SetMass(mass);
    };
    Contact glancing = Blow(5000);
    // 30 sideways against 3 into the nose, some 84 degrees off square, so even a strong impulse
    // must not count.
    glancing.relativeVelocity = {-30, 0, -3};
    // Several cases sit on either side of a limit: an impulse of 99 or 100 with no other body,
    // 7999 or 8000 with a body of mass 200. Against a mass of 400, 500 is already enough. The
    // catapult is exempt in spite of its mass and impulse.
    const std::tuple<const char*, Contact, bool> cases[] = {
        {"soft", Blow(99), false},
        {"hard", Blow(100), true},
        {"leaning", Blow(5000, {}, 1), false},
        {"glancing", glancing, false},
        {"light body", Blow(7999, body("Crate", 200)), false},
        {"light body, hard", Blow(8000, body("Crate", 200)), true},
        {"heavy body", Blow(500, body("Boulder", 400)), true},
        {"catapult", Blow(9000, body("Big Catapult", 900)), false},
        {"itself", Blow(9000, car.RB()), false},
    };
    for (const auto& [name, contact, counts] : cases) EXPECT_EQ(CostOf(contact) > 0, counts) << name;

    damage.SetInvulnerableTemp();
    RunSeconds(1.9);
    EXPECT_EQ(CostOf(Blow(5000)), 0);
    // The protection must still hold at 1.9 seconds and be over by about 2.1.
    RunSeconds(0.2);
    EXPECT_GT(CostOf(Blow(5000)), 0);
}

TEST_F(Damage, AnInvulnerableCarHitsWithFullForceAtAnySpeed) {
    CarController& other = AddCar("Volga", {20, 0, 0});
    // The two cars stay 20 apart; the other one only lends its body to the contact. The same weak,
    // slow blow is measured before and after it becomes invulnerable.
    const float plain = CostOf(Blow(900, other.RB(), 2));
    other.DamageController()->SetInvulnerable(true);
    EXPECT_GT(CostOf(Blow(900, other.RB(), 2)), plain * 3);
}

TEST_F(Damage, ARepairRestoresEverythingAgainAndAgainAndNoOtherCarIsTouched) {
    CarController& twin = AddCar("vaz2109", {20, 0, 0});
    // Copied before the first crash, as the mesh itself is about to be bent.
    const std::vector<Vec3> shape = car.BaseViews.front()->mesh->Positions();
    // Gathered while everything is attached, since panes on parts that come off are no longer
    // found under the car.
    const std::vector panes = car.Object().GetAllInChildren<GlassDO>();
    const size_t meshes = car.Object().GetAllInChildren<MeshRenderer>().size();
    const float mass = car.RB()->Mass();
    const SceneObject& smoke = car.Object().GetInChildren<CarVFX>()->EngineHealth50Particles->Object();

    // Repeated because something a repair leaves behind may only show in the next round.
    for (int round = 0; round < 3; ++round) {
        for (const float yaw : {90.f, 0.f, 0.f, 90.f, 0.f, -90.f, 0.f}) Crash(car, 110 * kKph, yaw);
        int panesOnLooseParts = 0;
        for (const Ref<DetachableObject>& part : damage.DetachableObjects) {
            if (!part->IsLoose()) continue;
            for (const Ref<GlassDO>& pane : part->Object().GetAllInChildren<GlassDO>()) {
                EXPECT_TRUE(pane->IsBroken()) << pane->Object().Name() << " in round " << round;
                ++panesOnLooseParts;
            }
        }
        // Without this the loop above could pass by having found no pane to check.
        EXPECT_GT(panesOnLooseParts, 0) << round;
        EXPECT_TRUE(std::ranges::any_of(car.Wheels, [](auto wheel) { return !wheel->WheelView->Parent(); }));
        EXPECT_TRUE(std::ranges::any_of(damage.DetachableObjects, [](auto part) { return !part->Object().Parent(); }));
        EXPECT_TRUE(smoke.IsActive());
        EXPECT_LT(car.RB()->Mass(), mass);

        health.FixCar(1, true, true);
        health.Respawn();
        // A wreck that comes to rest is disabled, so it has to be switched on again before it can
        // drive.
        car.SetEnabled(true);
        car.Place({}, 0, 0);
        // Driving shows what the counts below cannot: a car that is whole again pulls away and
        // keeps straight, within 0.2 of its line after more than 10.
        Controls(car).acceleration = 1;
        RunSeconds(3);
        Controls(car).acceleration = 0;
        EXPECT_EQ(car.BaseViews.front()->mesh->Positions(), shape);
        EXPECT_EQ(damage.PartsLost(), 0);
        EXPECT_EQ(car.Object().GetAllInChildren<MeshRenderer>().size(), meshes);
        // Loose parts have bodies of their own, which must be gone once the parts are back on the
        // car.
        EXPECT_EQ(car.Object().GetAllInChildren<RigidBody>().size(), 1u);
        for (const Ref<GlassDO>& pane : panes) {
            EXPECT_TRUE(pane->Object().Get<MeshRenderer>()->IsEnabled());
            EXPECT_FALSE(pane->IsBroken() || pane->IsDead()) << pane->Object().Name() << " in round " << round;
        }
        EXPECT_FLOAT_EQ(car.RB()->Mass(), mass);
        EXPECT_FALSE(smoke.IsActive());
        EXPECT_GT(car.Object().Position().z, 10);
        EXPECT_NEAR(car.Object().Position().x, 0, 0.2f);
    }
    // The twin is the same model, so a dent written into a shared mesh would show here.
    EXPECT_EQ(twin.BaseViews.front()->mesh->Positions(), shape);
}

TEST_F(Damage, AHeadlampShattersAgainAtEveryBlowThatBreaksIt) {
    const auto lamps = car.Object().GetAllInChildren<LightObject>();
    const auto found = std::ranges::find(lamps, CarLightType::Main, [](auto lamp) { return lamp->CarLightType; });
    ASSERT_NE(found, lamps.end());
    GlassDO& lamp = **found;
    Contact blow = Blow(9000, {}, 20);
    // Each point of a contact is a hit of its own: the lamp is broken three times over in one frame.
    const Vec3 middle = lamp.Object().PointToWorld(lamp.Object().Get<MeshRenderer>()->mesh->LocalBounds().Center());
    blow.points.assign(3, {middle, -kForward});
    int shatters = 0;
    lamp.OnTakeDamage.Add([&](float, SceneObject&, Ref<RigidBody>) { ++shatters; });
    // Nothing is repaired between the hits, so from the second on the lamp is already broken and
    // must shatter all the same.
    for (int hit = 0; hit < 3; ++hit) {
        // Shards of the hit before may still be alive and would pass for new ones.
        lamp.ShardsParticles->Clear();
        shatters = 0;
        damage.OnContactBegin(blow);
        RunFrames();
        EXPECT_TRUE(lamp.IsBroken()) << hit;
        EXPECT_GT(lamp.ShardsParticles->LivingCount(), 0) << hit;
        EXPECT_EQ(shatters, 1) << "one blow, one shatter and one clip, in hit " << hit;
    }
}

TEST_F(Damage, APartPutBackWithLittleHealthKeepsSomeOfItsSwing) {
    DetachableObject& part = *damage.DetachableObjects.front();
    // Parent and resting rotation have to be read while the part is still attached.
    const SceneObject& carrier = *part.Object().Parent();
    const Quat start = part.Object().LocalRotation();
    // With no joints left to swing on, the part comes off entirely when set loose.
    part.Joints.clear();
    part.SetAsLoose();
    RunFrames(2);
    ASSERT_TRUE(part.IsDetached());
    // The part is off the car, so its pose is built in world terms: the carrier's rotation, the
    // resting one, then 80 degrees of swing.
    part.Object().SetRotation(carrier.Rotation() * start * Euler(0, 80, 0));

    part.SetActiveObject();
    part.SetEnabled(true);
    part.SetAsFix(0.25f);
    RunFrames(2);
    // A quarter of the health takes back a quarter of the swing: 80 * (1 - 0.25) = 60 degrees.
    EXPECT_NEAR(Angle(part.Object().LocalRotation(), start), 60, 1);
}

TEST_F(Damage, AWheelThatIsPutBackWithoutHealingCarriesTheCarAgain) {
    Wheel& wheel = *car.Wheels.front();
    wheel.Kill();
    // Puts the wheel back without FixCar, so its health is not restored first.
    car.RestoreVehicle();
    RunSeconds(1);
    EXPECT_TRUE(wheel.IsGrounded());
}

TEST_F(Damage, APartLogsTheVertexItFollowsEachFrameOnlyWhileAskedTo) {
    const LogCapture log;
    Wheel& wheel = *car.Wheels.front();
    const auto lines = [&] {
        // Counts over the whole log, so the number can only grow; an unchanged 4 at the end means
        // that nothing more was written.
        return std::ranges::count_if(log.infos,
                                     [&](const std::string& line) { return line.ends_with(wheel.Object().Name()); });
    };
    RunFrames(2);
    EXPECT_EQ(lines(), 0);
    wheel._debug = true;
    // Switched twice with no frame between. If the first round were left running beside the
    // second, each frame would log two lines and the total would pass 4, which is 1 + 3 frames.
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    RunFrames(3);
    EXPECT_EQ(lines(), 4) << "once as it is switched on, then once a frame";
    wheel._debug = false;
    RunFrames(2);
    EXPECT_EQ(lines(), 4);
}

TEST_F(Damage, ALostPartVanishesOutOfSightAndGoesWithItsCar) {
    const Ref<SceneObject> part = damage.DetachableObjects.front()->Object();
    part->Get<DetachableObject>()->Joints.clear();
    part->Get<DetachableObject>()->SetAsLoose();
    // The part has to go somewhere between 29 and 31 seconds after it came loose.
    RunSeconds(29);
    EXPECT_TRUE(part->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(part->IsActive());
    Destroy(car.Object());
    RunFrames(2);
    // A loose part is no longer a child of the car, so destroying the car does not take it along
    // by itself. The Ref turns false once the object is gone.
    EXPECT_FALSE(part);
}

TEST_F(Damage, RammingIsCreditedAndTheKillComesBeforeTheDeath) {
    CarController& lorry = AddCar("Volvotruck", {20, 0, 0});
    int credited = 0;
    std::vector<std::string> events;
    CarHealth::OnTakeDamageFromCar.Add([&](Ref<CarController> attacker, Ref<CarController> victim, int points) {
        // The event is static and reports every car, so only the lorry's hits on this car are
        // added up.
        if (attacker == &lorry && victim == &car) credited += points;
    });
    CarHealth::OnKillStatic.Add([&](CarController& killer) { events.push_back("kill by " + killer.Object().Name()); });
    health.OnDieCarController.Add([&](CarController&) { events.push_back("death"); });

    for (int ram = 0; ram < 30 && !health.IsDie(); ++ram) {
        // The lorry is hurt by its own ramming and is mended each time, so that it outlasts the
        // car.
        lorry.CarHealth()->FixCar(1, true, false);
        // A quarter turn for each ram, so the blows are spread over all four sides.
        car.Place({}, static_cast<float>(ram) * 90, 0);
        lorry.Place({0, 0, -9}, 0, 25);
        RunSeconds(0.7);
    }
    // An assertion that stops the test, since the two lines below index into the list.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "kill by Volvotruck");
    EXPECT_EQ(events[1], "death");
    EXPECT_GT(credited, 50);
    EXPECT_EQ(car.Object().Layer(), kDefaultLayer);

    health.FixCar(1, true, false);
    EXPECT_EQ(health.PersantageHealth(), 0) << "a wreck takes no ordinary repair";
    EXPECT_TRUE(RunUntil([&] { return !car.IsEnabled(); }, 90)) << "a wreck comes to rest";
}

TEST_F(Damage, APartialRepairIsSpreadOverTheWheelsToo) {
    damage.SetHealth(0.5f);
    health.FixCar(0.3f, false, false);
    // The sum alone would be 0.5 + 0.3 = 80 percent; the wheels take their part of the repair too,
    // which brings it to 92.
    EXPECT_EQ(health.PersantageHealth(), 92);
}

TEST_F(Damage, QuickHitsAddUpToOneNumber) {
    World::Create("Pool").Add<ObjectPool>().AddObjToPool("DamageText", content::DamageTextTemplate(), 1);
    std::vector<int> shown;
    CarHealth::OnSpawnDamageText.Add([&](int points) { shown.push_back(points); });
    // Hits of 4 at 0, 0.05 and 0.1 seconds fall close enough together to be shown once, as 12.
    for (int hit = 0; hit < 3; ++hit, RunSeconds(0.05)) health.ShowDamageText(4);
    RunSeconds(0.2);
    EXPECT_EQ(shown, std::vector{12});
    EXPECT_EQ(car.Object().GetInChildren<DamageText>()->label->Text(), "-12");
    RunSeconds(2.1);
    // The number hangs under the car while it is shown and must have left it again.
    EXPECT_FALSE(car.Object().GetInChildren<DamageText>());
}

TEST_F(Damage, AForcedDeathAddsNoNumberOfItsOwn) {
    // The pool is filled here too, so a missing number cannot be put down to a lack of texts.
    World::Create("Pool").Add<ObjectPool>().AddObjToPool("DamageText", content::DamageTextTemplate(), 2);
    std::vector<int> shown;
    CarHealth::OnSpawnDamageText.Add([&](int points) { shown.push_back(points); });
    health.SetDie();
    RunSeconds(0.2);
    EXPECT_THAT(shown, testing::IsEmpty());
    EXPECT_FALSE(car.Object().GetInChildren<DamageText>());

    health.Respawn();
    health.ShowDamageText(7);  // A hit just before the fall still shows.
    health.SetDie();
    RunSeconds(0.2);
    // Only the 7 of the hit is shown; the health taken by SetDie must not be added to it.
    EXPECT_EQ(shown, std::vector{7});
}

TEST_F(Damage, HazardsAndFallsKillToNobodysCredit) {
    // Any kill credited to a car, by whichever hazard, fails the test.
    CarHealth::OnKillStatic.Add([](CarController&) { ADD_FAILURE(); });
    SceneObject& spikes = World::Create("Spikes", {0, 1, 8});
    spikes.Add<BoxCollider>(Vec3{6, 2, 2});
    spikes.Add<CarKillerTrigger>();
    car.Place({}, 0, 15);

    SceneObject& lake = World::Create("Lake", {50, 6, 0});
    auto& water = lake.Add<WaterSurface>();
    water._collider = lake.Add<BoxCollider>(Vec3{20, 4, 20});
    // The water reaches from 4 to 8 in height. This car drops in from 14, pitched by 90 degrees,
    // and gets a head start of 1.5 seconds.
    CarController& first = AddCar("vaz2109", {45, 14, 0});
    first.RB()->SetRotation(Euler(90, 0, 0));
    RunSeconds(1.5);
    // Dropped from just above the surface only a second before the checks, so that it is still in
    // the water when its drag is read.
    CarController& second = AddCar("vaz2109", {55, 9, 0});
    // Starts far below the ground, so the second that follows is enough for a deadly fall.
    CarController& fallen = AddCar("vaz2109", {0, -49, 0});
    RunSeconds(1);

    for (const CarController* victim : {&car, &first, &second, &fallen}) EXPECT_TRUE(victim->CarHealth()->IsDie());
    // The spikes must bend the car as well as kill it.
    EXPECT_GT(damage.DeepestDent(), 0.1f);
    EXPECT_EQ(second.RB()->Drag(), water._inWaterDragStrength);
}

}  // namespace
