/*
 * Tries the props of a level in an empty physics world. A test fills in a prop's fields by hand,
 * sends a car, a crate or nothing at all into its trigger, lets time run and checks what moved,
 * appeared or was destroyed. Where a prop creates objects from a template, tagged markers let the
 * test count and find them. The expected times are mostly bracketed, with one look shortly before
 * a change is due and another after it. Some props also share state through VarStatic, which tests
 * read or write directly.
 */
#include "engine/render/mesh_renderer.h"
#include "game/event_scenes/props/aeroplane.h"
#include "game/event_scenes/props/breakables.h"
#include "game/event_scenes/props/catapults.h"
#include "game/event_scenes/props/scene_set_up.h"
#include "game/event_scenes/props/sky_drop.h"
#include "game/event_scenes/props/soft_surfaces.h"
#include "game/event_scenes/props/train.h"
#include "game/game_shell/var_static.h"
#include "tests/game/event_scenes/stage_fixture.h"

using namespace engine;
using namespace game;
using namespace test;

namespace {

using Props = StageFixture;

// The name doubles as the tag, so a test can count the copies that a prop has made. The lambda
// keeps its own copy of the name because the template is used after this call.
Template Marker(std::string name) {
    return {name, [name](SceneObject& object) { object.SetTag(name); }};
}

/// Six metres square, across the z axis.
MeshPtr Sheet() {
    // 13 points a side at 0.5 m make 12 gaps, hence 6 m, from -3 to 3.
    constexpr uint32_t kSide = 13;
    MeshData data{.subMeshes = {{}}};
    for (uint32_t i = 0; i < kSide * kSide; ++i) {
        // The integer division comes first and yields the row: point 168 is in column 12 and row
        // 12, at (3, 3).
        data.positions.emplace_back(i % kSide * 0.5f - 3, i / kSide * 0.5f - 3, 0);
        // Each point closes the square to its lower left, and those in the first column or row
        // have none.
        if (i % kSide == 0 || i < kSide) continue;
        // Point 14 gives the triangles 14, 1, 13 and 13, 1, 0. Seen from negative z the corners
        // run clockwise; that is the side from which the car and the rays reach the soft wall
        // below.
        data.subMeshes[0].insert(data.subMeshes[0].end(), {i, i - kSide, i - 1, i - 1, i - kSide, i - kSide - 1});
    }
    return MakeMesh(data);
}

}  // namespace

TEST_F(Props, TheSkyDropLiftsACarOnceAndHoldsItStraightForThreeSeconds) {
    InSky& drop = AddZone({}).Add<InSky>();
    drop.Nevada = Marker("Top");
    // Starts as a live object, so that the empty reference at the end proves that it was
    // destroyed.
    drop.delNevada = AddPanel(true);
    drop.PanelClose = AddPanel(false);
    // The speed and the tilt make the hold visible: a car left free would drift about 25 m along x
    // in 2.8 s.
    RigidBody& car = AddCar({}, {9, 0, 9});
    car.SetRotation(Euler(20, 70, 0));
    RunSeconds(2.8);

    // The car has two colliders in the zone, yet it must be lifted a single time.
    ASSERT_EQ(World::FindAllWithTag("Top").size(), 1u);
    EXPECT_LT(Distance(car.Position(), World::FindWithTag("Top")->Position()), 0.01f);
    EXPECT_EQ(car.Position().y, 3000);
    EXPECT_LT(Angle(car.Rotation(), kNoRotation), 0.1f);
    EXPECT_TRUE(drop.PanelClose->IsActive());
    // 4.2 s have now passed, so the three seconds of the hold are over and the axes must be free
    // again.
    RunSeconds(1.4);
    EXPECT_EQ(car.FrozenPosition(), Axes{});
    EXPECT_FALSE(drop.PanelClose->IsActive());
    EXPECT_FALSE(drop.delNevada);
}

TEST_F(Props, HighCloudsLayALandingPlaneAndEveryCloudClearsTheLastOne) {
    for (const float height : {2500.f, 1500.f}) {
        ColliderCloud& layer = AddZone({0, height, 0}).Add<ColliderCloud>();
        layer.plane = Marker("Plane");
        layer.cloud = Marker("Cloud");
    }
    RigidBody& car = AddCar();
    Visit(car, {1, 2500, 1});
    ASSERT_EQ(World::FindAllWithTag("Plane").size(), 1u);
    // The plane lies 200 m below the car and keeps its x and z; the cloud lies 240 m below, at
    // 2260.
    EXPECT_EQ(VarStatic::planeDel->Position(), Vec3(1, 2300, 1));
    EXPECT_NEAR(VarStatic::planeDel->Forward().z, -1, 1e-5f);
    EXPECT_EQ(World::FindWithTag("Cloud")->Position().y, 2260);

    // The lower cloud lays no plane of its own and clears the one from the upper cloud. By 5.1 s
    // both layers have lost their component too.
    Visit(car, {0, 1500, 0});
    RunSeconds(5.1);
    EXPECT_FALSE(World::FindWithTag("Plane"));
    EXPECT_FALSE(World::FindFirst<ColliderCloud>());
}

TEST_F(Props, TheAeroplaneOpensShowsGreenAndFliesOffWithItsRamp) {
    SceneObject& plane = AddZone({});
    StartAero& start = plane.Add<StartAero>();
    start.openDoorTime = 2;
    start.audio = plane.Add<AudioSource>();
    start.light = plane.Add<Light>();
    start.cube = AddMesh(plane, Sheet(), MakeMaterial());
    start.green = MakeMaterial();
    start.rampa = World::Create("Ramp");
    start.translate = plane.Add<TranslateAero>();
    start.translate->speed = 30;
    // The flight and the door both start switched off, so any movement means that the sequence has
    // switched them on.
    start.translate->SetEnabled(false);
    OpenDoor& door = plane.AddChild("Door").Add<OpenDoor>();
    door.EndRot = {60, 0, 0};
    door.TimeScale = 4;
    door.Open = start.audio;
    door.SetEnabled(false);
    start.OpenDoor = door;

    // The door waits 2 s and then turns 60 degrees in 4 s, so at 4 s it is half way, at 30.
    RunSeconds(4);
    EXPECT_NEAR(door.Object().EulerAngles().x, 30, 1);
    EXPECT_NE(start.cube->materials[0], start.green);
    RunSeconds(8.2);
    EXPECT_NEAR(door.Object().EulerAngles().x, 60, 0.01f);
    EXPECT_EQ(start.cube->materials[0], start.green);

    // A reference of its own, which turns empty when the ramp is destroyed.
    const Ref<SceneObject> ramp = start.rampa;
    AddCar({});
    RunSeconds(1);
    // One second at 30 m/s. Had the ramp left before the car came, it would be far beyond 30 m by
    // now.
    EXPECT_NEAR(ramp->Position().z, 30, 2);
    RunSeconds(30);
    EXPECT_FALSE(ramp);
}

TEST_F(Props, TrainsKeepTheirTimetable) {
    const auto train = [](bool dir) {
        return Template("Train", [dir](SceneObject& object) {
            TrainStart& start = object.Add<TrainStart>();
            start.rg = object.Add<RigidBody>().SetUsesGravity(false);
            start.Horn = object.Add<AudioSource>();
            start.speed = 10;
            start.dir = dir;
        });
    };
    Train& timetable = World::Create("Timetable").Add<Train>();
    timetable.rTrain = train(false);
    timetable.lTrain = train(true);
    // The x tells the places apart: 1 occurs only in the left list and 2 only in the right one.
    timetable.rPos = {{0, 0, 0}, {}, {2, 0, 0}};
    timetable.lPos = {{}, {1, 0, 0}};
    timetable.timeGo = 2;

    RunSeconds(48);  // They set out at 10, 22, 34 and 46 s, and last 37 s.
    // At 48 s the first train, which left at 10 s, has been gone for a second. The others have
    // travelled 26, 14 and 2 s at 10 m/s, and the one whose dir is true runs towards negative z.
    // The list is compared by index, so it relies on FindAll returning the trains in the order in
    // which they set out.
    const std::vector<Vec3> expected{{1, 0, -260}, {2, 0, 140}, {0, 0, 20}};
    const std::vector<Ref<TrainStart>> running = World::FindAll<TrainStart>();
    ASSERT_EQ(running.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(running[i]->rg->Position().x, expected[i].x);
        EXPECT_NEAR(running[i]->rg->Position().z, expected[i].z, 2);
    }
}

TEST_F(Props, TheCatapultThatACarStandsOnThrowsIt) {
    Catapults& catapults = World::Create("Catapults").Add<Catapults>();
    catapults.butStart = AddPanel(false);
    for (int i = 0; i < 2; ++i) {
        // The slab is 0.5 m thick with its top at y 0, and 12 m long, so an anchor at z 6 hinges
        // it at its far end.
        HingeJoint& hinge = AddCrate({i * 20, -0.25f, 0}, {4, 0.5f, 12}, 2000).Object().Add<HingeJoint>();
        hinge.SetLimits(HingeLimits{0, 45}).SetMotor({150, 3e6f}).Connect({.anchor = {0, 0, 6}});
        OnOffButStartCat& trigger = AddZone({i * 20, 2.1f, -3}).Add<OnOffButStartCat>();
        trigger.butStart = catapults.butStart;
        // This number must match the trigger's place in both lists, since it selects the hinge to
        // throw.
        trigger.nCatapults = i;
        catapults.hj.emplace_back(hinge);
        catapults.Trigger.emplace_back(trigger.Object());
    }
    PlainCar car({20, 0, -3});
    car.object.SetTag(std::string(kCarTag));
    car.Drive(0, 0, 3000);
    RunSeconds(0.5);
    ASSERT_TRUE(catapults.butStart->IsActive());

    catapults.StartMotor();
    RunSeconds(2.5);
    EXPECT_FALSE(catapults.butStart->IsActive());
    EXPECT_GT(car.body.Position().y, 10);
    // Only the arm under the car moves; the one at x 0 stays down.
    EXPECT_NEAR(catapults.hj[0]->Angle(), 0, 1);
    // The number is shared by all the catapults. Changing it now checks that the arm that threw
    // still comes down and gets its trigger back.
    VarStatic::nCatapults = 0;  // The car has reached the other one.
    RunSeconds(12);
    EXPECT_NEAR(catapults.hj[1]->Angle(), 0, 2);
    EXPECT_TRUE(catapults.Trigger[1]->IsActive());
}

TEST_F(Props, AWallBreaksOnceAndOnlyForACar) {
    Destruction& wall = AddZone({}).Add<Destruction>();
    wall._fullGO = wall.Object().AddChild("Whole");
    // The piece starts kinematic, inactive and with its collider off, so all three have to change
    // before it can fall.
    RigidBody& piece = AddCrate({0, 0, 5}).SetKinematic(true);
    piece.Object().SetParent(wall.Object());
    piece.Object().Get<Collider>()->SetEnabled(false);
    piece.Object().SetActive(false);
    wall._listParts = {piece.Object()};

    // A crate in the zone must leave the count at 0. The car then raises it to 1 and no further,
    // though two of its colliders enter.
    AddCrate({});
    RunSeconds(1);
    EXPECT_EQ(wall.i, 0);
    AddCar({});
    RunSeconds(1);
    EXPECT_EQ(wall.i, 1);
    EXPECT_FALSE(wall._fullGO->IsActive());
    EXPECT_TRUE(piece.Object().Get<Collider>()->IsActiveAndEnabled());
    EXPECT_LT(piece.Position().y, -3);
}

TEST_F(Props, CratesFloatAwayFromACarForASecondOfRealTime) {
    GravityOff& stack = AddZone({}).Add<GravityOff>();
    stack._velocityScaler = 10;
    RigidBody& crate = AddCrate({0, 3, 0});
    crate.Object().SetParent(stack.Object());
    AddCar({}, {0, 0, 10});
    // RunSeconds counts real time, so the 1.2 s run here are just 0.36 s of game time. A wait in
    // game time would not be over by the last check.
    Clock::SetTimeScale(0.3f);
    RunSeconds(0.9);
    EXPECT_NEAR(crate.Velocity().y, 6, 0.5f);
    EXPECT_FALSE(crate.UsesGravity());
    RunSeconds(0.3);
    EXPECT_TRUE(crate.UsesGravity());
}

TEST_F(Props, TheSoftWallKeepsADentWhereItWasHit) {
    const MeshPtr sheet = Sheet();
    SceneObject& wall = World::Create("Wall", {30, 0, 10});
    const MeshRenderer& renderer = AddMesh(wall, sheet, MakeMaterial());
    wall.Add<MeshCollider>().SetMesh(sheet);
    wall.Add<Softbody>();
    const Ref<SceneObject> car = AddCar({30, 0, 7}, {0, 0, 10}).Object();
    RunSeconds(1);
    // The car is taken away and another second passes, so a wall that sprang back would fail the
    // checks.
    Destroy(car);
    RunSeconds(1);

    // The first ray meets the collider near the point of impact, pushed more than 0.15 m along z.
    // The second meets it near the corner at (33, 3), which must not have moved.
    EXPECT_GT(Physics::CastRay({30.1f, 0.2f, 5}, kForward).value().point.z, 10.15f);
    EXPECT_NEAR(Physics::CastRay({32.8f, 2.7f, 5}, kForward).value().point.z, 10, 1e-3f);
    EXPECT_GT(renderer.mesh->LocalBounds().max.z, 0.15f);
    EXPECT_EQ(sheet->LocalBounds().max.z, 0) << "other walls share this mesh";
}

TEST_F(Props, SetUpTwinsMarkedObjectsAndReplacesMaterials) {
    SceneObject& root = World::Create("Root_ok");
    SceneObject& house = root.AddChild("House_ok", {1, 2, 3});
    // Two materials, so that the replacement has to fill both slots.
    AddMesh(house.AddChild("Door_ok"), Sheet(), {MakeMaterial(), MakeMaterial()});
    root.AddChild("Shed_ok_Collider");
    root.Add<Add_Coliider>();
    const MaterialPtr plain = root.Add<null_matrial>().standard = MakeMaterial();
    RunFrames();

    // House, shed and the twin of the house. The shed gets no twin because its name already ends
    // in _Collider, and neither does the root itself.
    EXPECT_EQ(root.ChildCount(), 3);
    EXPECT_FALSE(World::Find("Root_ok_Collider"));
    // The twins are nested like their originals, and the door's twin has a renderer whose
    // materials were replaced as well.
    const Ref<SceneObject> twin = root.FindChild("House_ok_Collider/Door_ok_Collider");
    EXPECT_EQ(twin->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(twin->Get<MeshRenderer>()->materials, std::vector(2, plain));
}
