/*
 * Checks a floor of 25 cubes that drops ring by ring, from the edge inwards, and then gives way to
 * a bridge. Build makes the floor and the collapse and adds handlers to their static events; these
 * append to _story, so one string compare proves both what happened and in which order. Two tests
 * let time run, one on the countdown and one on network events, while the third raises the ring
 * events by hand to watch the field's bounds.
 */
#include "engine/tween/tween.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/event_scenes/cube_battle/cube_disconnecter.h"
#include "game/event_scenes/cube_battle/nav_mesh_field.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/event_type.h"
#include "platform/realtime/realtime.h"
#include "tests/game/event_scenes/stage_fixture.h"

using namespace engine;
using namespace game;
using namespace test;
using Vantor::CubeDisconnecter;

namespace {

/// Five cubes a side, the middle one fixed.
class CubeArena : public StageFixture, public Tracked {
protected:
    void Build() {
        Tween::Install();
        CubeList& grid = World::Create("Floor").Add<CubeCreator>()._cubeList = {.LengthI = 5, .LengthJ = 5};
        for (int i = 0; SceneObject * object : AddCubeFloor(5, 10)) {
            object->Add<MeshRenderer>();
            Cube& cube = object->Add<Cube>();
            cube._cubeDissconectMaterial = _warning;
            // With five to a row, index 12 is row 2, column 2, the centre. That leaves 16 cubes in
            // ring 0 and 8 in ring 1, hence the 16 and 24 that Marked() reaches.
            cube._static = i == 12;
            grid.CubeItems.push_back({cube, i / 5, i % 5});
            ++i;
        }
        // This copy must follow the loop: taken earlier, it would hold no items.
        _grid = grid;
        _bridge = World::Create("Bridge", {0, -20, 0});
        _bridge->SetActive(false);
        _bridge->Add<Bridge>()._finishRigidbody = _bridge->Add<RigidBody>().SetKinematic(true);
        World::Create("Collapse").Add<CubeDisconnecter>()._bridge = _bridge;

        CubeDisconnecter::OnPrepareToDissconectCubes.Add(this, [this] { _story += "mark "; });
        CubeDisconnecter::OnDissconectCubes.Add(this, [this](int ring) { _story += std::to_string(ring) + " "; });
        Bridge::OnBridgeAppear.Add(this, [this](RigidBody&) { _story += "bridge "; });
        CubeDisconnecter::OnBridgeAppear.Add(this, [this] { _story += "up"; });
        RunFrames();
    }

    long Marked() const {
        return std::ranges::count_if(_grid.CubeItems,
                                     [](const CubeListItem& item) { return item.Cube->IsDisconnected(); });
    }

    const MaterialPtr _warning = MakeMaterial();
    CubeList _grid;
    Ref<SceneObject> _bridge;
    std::string _story;
};

}  // namespace

TEST_F(CubeArena, FallsRingByRingAfterTheCountdownAndThenRaisesTheBridge) {
    Build();
    const SceneObject& edge = _grid.GetCube(0, 2)->Object();
    // Time before the countdown ends must not count. If it did, ring 0 would already be marked at
    // the check 9.9 seconds after it.
    RunSeconds(15);
    StartBattleCountdown::OnCountdownEnd.Raise();
    RunSeconds(9.9);
    EXPECT_EQ(Marked(), 0);

    RunSeconds(5);
    EXPECT_EQ(Marked(), 16);
    EXPECT_EQ(edge.Get<MeshRenderer>()->materials.at(0), _warning);
    EXPECT_EQ(edge.Position().y, -5);
    RunSeconds(3);
    EXPECT_LT(edge.Position().y, -30);
    RunSeconds(3);
    EXPECT_FALSE(edge.IsActive());
    EXPECT_EQ(Marked(), 24);

    RunSeconds(30);
    EXPECT_EQ(_story, "mark 0 mark 1 bridge up");
    EXPECT_EQ(_bridge->Position().y, 0);
    EXPECT_EQ(Marked(), 24);
}

TEST_F(CubeArena, AGuestFollowsTheMasterAndKeepsNoTimeOfItsOwn) {
    VarStatic::Multyplayer = true;
    Build();
    StartBattleCountdown::OnCountdownEnd.Raise();
    // Long enough to mark ring 0 without the network, as the test above shows at 14.9 seconds.
    RunSeconds(15);
    EXPECT_EQ(Marked(), 0);
    for (int tick = 0; tick < 3; ++tick) {
        platform::Realtime::Client().OnEvent.Raise(
            {.code = static_cast<uint8_t>(EventType::BATTLE_BLOCK_CUBE_DISCONNECT)});
        RunSeconds(5);
    }
    // Three equal messages give ring 0, ring 1 and the bridge, with no "mark" step before a ring.
    EXPECT_EQ(_story, "0 1 bridge up");
}

TEST_F(CubeArena, TheFieldShrinksWithEachRingAndOpensForTheBridge) {
    SceneObject& object = World::Create("Field", {10, 0, 0});
    NavMeshBuilder& builder = object.Add<NavMeshBuilder>();
    builder.size = {200, 20, 200};
    NavMeshFieldSizeController& field = object.Add<NavMeshFieldSizeController>();
    field._localNavMeshBuilder = builder;
    RunFrames();
    EXPECT_EQ(field.xMax, 110);

    for (int ring = 0; ring < 3; ++ring) CubeDisconnecter::OnDissconectCubes.Raise(ring);
    EXPECT_EQ(builder.size, Vec3(15, 20, 15));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(field.IsInField(field.GetRandomPosInCenter()));

    CubeDisconnecter::OnBridgeAppear.Raise();
    EXPECT_EQ(builder.size, Vec3(400, 20, 400));
    // The bounds are centred on the object: 10 + 200 / 2 = 110 at first, 10 + 15 / 2 = 17.5 after
    // the rings. The bridge widens the builder to 400 but leaves this limit alone.
    EXPECT_EQ(field.xMax, 17.5f);
}
