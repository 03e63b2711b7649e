#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/cube_floor.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/structures.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "game/battle/competitions/first_reach_target_competition.h"
#include "game/battle/pickups/heal.h"
#include "game/battle/roster/car_spawner.h"
#include "game/event_scenes/cube_battle/cube_disconnecter.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int kCubes = 13;
constexpr float kCubeSize = 18;
constexpr int kFallingRings = 4;
constexpr float kCoreEdge = (kCubes / 2.f - kFallingRings) * kCubeSize;
/// The bots' field loses 40 m and then a quarter with each ring. From this size it ends just inside the core.
constexpr float kBotField = 525;
constexpr float kBridgeWidth = 20;
constexpr float kBridgeEnd = 150;
constexpr float kBridgeDepth = 25;  // How far down it waits.
constexpr float kIslandRadius = 38;
constexpr Vec3 kIsland{0, 0, kBridgeEnd + kIslandRadius - 4};
constexpr Vec3 kFinish{0, 0, kBridgeEnd + 6};
constexpr Color kCoral = Color::Hex(0xFF6F61);
constexpr Color kTurf = Color::Hex(0x7FD08A);

/// Counted from the outside.
int RingOf(int i, int j) { return std::min({i, j, kCubes - 1 - i, kCubes - 1 - j}); }

int RingAt(const Vec3& point) {
    return RingOf(RoundToInt(point.x / kCubeSize) + kCubes / 2, RoundToInt(point.z / kCubeSize) + kCubes / 2);
}

/// Cooler toward the outside; the core, which never falls, is gold.
Color CubeColor(int i, int j) {
    constexpr uint32_t kRings[kFallingRings + 1]{0x8C86F2, 0x62A8F5, 0x4FCFDB, 0x86E0A8, 0xFFE08A};
    return Color::Hex(kRings[std::min(RingOf(i, j), kFallingRings)]).Shaded((i + j) % 2 ? 1 : 0.88f);
}

/// Striped along the floor's edge, so that a car heading off it sees where it ends.
Prop EdgeKerb() {
    PropBuilder kerb;
    kerb.Of(Surface::Hazard).Box({kCubeSize / 2 - 0.9f, 0.07f, 0}, {1.8f, 0.14f, kCubeSize - 0.3f});
    return kerb.Finish("EdgeKerb", {.castsShadow = false});
}

/// A cube carries a kerb on each side that faces an outer ring, or nothing. The kerb shows once the cube beyond has
/// fallen, so the edge of what is left is marked at all times, also in the seconds before the next ring is marked;
/// it falls with its own cube.
void AddEdgeKerbs(const CubeList& cubes) {
    const Prop kerb = EdgeKerb();
    // Yaw turns the kerb from the cube's +x side to the others.
    constexpr struct {
        int i, j;
        float yaw;
    } kSides[]{{1, 0, 0}, {0, -1, 90}, {-1, 0, 180}, {0, 1, -90}};
    for (const CubeListItem& item : cubes.CubeItems) {
        for (const auto& side : kSides) {
            const int i = item.I + side.i;
            const int j = item.J + side.j;
            const Ref<CubeBase> beyond = cubes.GetCube(i, j);
            if (beyond && RingOf(i, j) >= RingOf(item.I, item.J)) continue;
            const Ref<SceneObject> shown = AddProp(item.Cube->Object(), kerb, {{}, side.yaw});
            if (!beyond) continue;
            shown->SetActive(false);
            beyond->OnDisconnect.Add([shown] { shown->SetActive(true); });
        }
    }
}

CubeBase& AddCube(SceneObject& object, int i, int j) {
    auto& cube = object.Add<Cube>();
    cube._static = RingOf(i, j) >= kFallingRings;
    cube.OnDisconnect.Add([&object] { object.Get<NavMeshSource>()->SetEnabled(false); });
    return cube;
}

/// Turf on a crag that hangs in the air.
Prop Island(float radius) {
    PropBuilder island;
    island.Of(Surface::Grass, kTurf)
        .At({}, {}, Vec3(radius))
        .Lathe({{0.97f, -0.07f}, {1, -0.03f}, {0.98f, 0}, {0, 0}}, 11, 0);
    island.Of(Surface::Plain, Color::Hex(0xB98A8E));
    island.Lathe({{0, -1.2f}, {0.3f, -0.85f}, {0.5f, -0.78f}, {0.66f, -0.42f}, {0.86f, -0.34f}, {0.96f, -0.07f}}, 11,
                 0);
    return island.Finish("Island", {.solid = Solid::Hull, .ground = GroundType::Ground, .castsShadow = false});
}

void AddFinishIsland(const Scenery& scenery) {
    scenery.Add(Island(kIslandRadius), {kIsland - kUp * 0.03f});
    scenery.Add(Lighthouse(kCoral), {kIsland + kForward * 24.f});
    AddGate(scenery, {kFinish}, Localized("gate_finish"), kCoral, kBridgeWidth);
    const Path shore = Arc(kIsland, kIslandRadius - 4, -155, 155, 26);
    scenery.Add(Barrier(shore, kWhite, kCoral));
    scenery.AddAll(LeafTree(Color::Hex(0xFFB0C8)), Along(shore, 21, 3));
}

void AddSkyscape(const Scenery& scenery) {
    for (int number = 0; const Place& place : Ring(7, 230, 40)) {
        const Place islet{WithY(place.position * (1 + 0.2f * (number % 3)), 45.f * (number % 2) - 8), place.yaw};
        scenery.Add(Island(16 + 5.f * (number % 3)), islet);
        scenery.AddMixed({PineTree(Color::Hex(0x49A98A)), LeafTree(Color::Hex(0xFFB0C8), ++number)},
                         Within({islet.position, islet.yaw, 1.7f}, Ring(3, 4.5f)));
    }
    const auto isClear = [](const Vec3& point) { return Length(WithY(point, 0)) > 170; };
    const std::vector<Prop> clouds{Cloud(Color::Hex(0xFFE3DA), 1), Cloud(Color::Hex(0xFFCFCB), 2)};
    scenery.AddMixed(clouds, Scatter({.count = 60,
                                      .centre = {0, -42, 0},
                                      .size = Vec2(900),
                                      .spacing = 80,
                                      .scales = {2, 4},
                                      .where = isClear}));
    // Far under the floor, darker, so that its edge drops away into depth instead of into an even haze.
    const std::vector<Prop> deep{Cloud(Color::Hex(0xB58CA8), 3), Cloud(Color::Hex(0x9A7FA6), 4)};
    scenery.AddMixed(
        deep,
        Scatter(
            {.count = 40, .centre = {0, -120, 0}, .size = Vec2(420), .spacing = 45, .scales = {2, 3.5f}, .seed = 7}));
}

/// It waits out of sight, and carries the finish, so that nobody can win before it has risen.
SceneObject& AddBridge(Scene& scene, FirstReachTargetCompetition& race) {
    SceneObject& bridge = scene.Add("Bridge", -kUp * kBridgeDepth);
    bridge.SetActive(false);
    bridge.Add<NavMeshSource>();
    const Path span = Smoothed({{0, 0, kCoreEdge}, {0, 0, kBridgeEnd + 2}}, 6);
    AddProp(bridge, Road(span, {.width = kBridgeWidth, .thickness = 2, .kerbs = true}));
    for (const float side : {-1.f, 1.f}) {
        const Places posts = Along(span, 12, side * (kBridgeWidth / 2 - 0.4f));
        AddProp(bridge, GuardRail(Positions({posts.begin() + 1, posts.end()})));
        for (const Place& post : posts) AddProp(bridge, Flag(side < 0 ? kCoral : kWhite), post);
    }

    SceneObject& line = bridge.AddChild("Finish", kFinish);
    line.Add<BoxCollider>(Vec3{2 * kIslandRadius, 20, 2}, kUp * 8.f).SetTrigger(true);
    line.Add<FinishCollider>()._competitionController = race;
    race._finishLine = line;
    // Bots aim well past the line, so that they cross it at speed and make room.
    bridge.Add<Bridge>()._finishRigidbody = bridge.AddChild("Goal", kIsland).Add<RigidBody>().SetKinematic(true);
    return bridge;
}

}  // namespace

void BuildBlockBattle(Scene& scene) {
    Environment& air = SetSky(Sky::Sunset, 800);
    air.sun.elevation = 36;
    air.skyLight = Color::Hex(0xB9BBDD);
    const Scenery scenery{scene};
    AddFinishIsland(scenery);
    AddSkyscape(scenery);
    AddEdgeKerbs(
        AddCubeFloor(scene, {.count = kCubes, .size = kCubeSize, .color = CubeColor, .addCube = AddCube})._cubeList);

    std::vector<Vec3> heals = Positions(Ring(4, 3 * kCubeSize));
    std::ranges::copy(Positions(Ring(4, 1.4f * kCubeSize, 45)), std::back_inserter(heals));
    const Level level = AddLevel(scene, {.spawns = Positions(Ring(12, 62, 15)),
                                         .heals = heals,
                                         .botField = Bounds::Around({}, {kBotField, 12, kBotField}),

                                         .changingFloor = true});
    level.heals._setChild = true;
    for (const Ref<SceneObject>& spot : level.heals._healPoint)
        spot->Add<HealPoint>()._lineIndex = RingAt(spot->Position());
    level.rules.Add<Vantor::CubeDisconnecter>()._bridge =
        AddBridge(scene, level.AddCompetition<FirstReachTargetCompetition>());
}

}  // namespace content
