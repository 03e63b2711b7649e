/*
 * Builds a foundry arena whose floor is 169 cubes laid 13 by 13 over a bath of melt.
 * BuildBlockPress lays the floor first, because the hole rims and the presses both work from its
 * cube list. The presses come next, then the level, whose spawn points are finally handed to the
 * press controller. While the game runs, two components work frame by frame on their own: one
 * kills cars that drop into the melt, the other shows and hides striped edges by comparing the
 * heights of neighbouring cubes.
 */
#include "content/effects/battle_effects.h"
#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/advert_boards.h"
#include "content/props/cube_floor.h"
#include "content/props/foundry.h"
#include "content/props/press.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/sounds/event_sounds.h"
#include "engine/audio/audio.h"
#include "game/battle/roster/car_spawner.h"
#include "game/battle/roster/spawn_point.h"
#include "game/event_scenes/block_crash/cube_block_crash.h"
#include "game/event_scenes/block_crash/cube_chooser.h"
#include "game/event_scenes/block_crash/press_controller.h"
#include "game/services/ads/in_game_ads.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int kCubesAcross = 13;
constexpr float kCubeSize = 10;
// 13 cubes of 10 make a floor 130 wide, so its edge lies 65 from the centre. The walkways,
// barriers, adverts, gantries and bot field are all placed from this value.
constexpr float kHalfFloor = kCubesAcross * kCubeSize / 2;
constexpr float kMeltLevel = -1.5f;
/// The largest wave is back in place before the next is marked.
constexpr int kPresses = 5;
constexpr PressSettings kPress{.width = 9, .lift = 27, .speed = 8.5f, .shadowFloor = kMeltLevel};

/// Burns the cars that sink into it.
class Furnace : public Component {
    void OnFrame() override {
        for (const Ref<CarController>& car : CarManager::GetCarControllers()) {
            const Vec3 place = car->Object().Position();
            // A car burns once its origin is a full unit below the surface, at y = -2.5 or lower,
            // so one that only dips in is spared. The IsDie check keeps a dead car from sizzling
            // again each frame, and IsDecidedHere leaves cars that are decided elsewhere alone.
            if (place.y > kMeltLevel - 1 || car->CarHealth()->IsDie() || !CarHealth::IsDecidedHere(car)) continue;
            Audio::PlayAt(EventSounds::Get().sizzle, place);
            car->CarHealth()->SetDie();
        }
    }
};

/// Stripes the rim of every hole in the floor from the moment its cube starts to sink until it is back, so that a
/// driver sees where the melt begins. It goes by the cubes' heights, which every player sees, and not by their states,
/// which only the deciding player keeps.
class HoleRims : public Component {
public:
    struct Rim {
        Ref<SceneObject> kerb;  ///< On the side of `own` that faces `beyond`.
        Ref<SceneObject> own;
        Ref<SceneObject> beyond;
    };

    std::vector<Rim> rims;

private:
    // The height is local to the cube's parent, so it holds wherever the floor stands. The 0.3
    // margin keeps small movements of a cube from flickering the stripes.
    static bool IsDown(const SceneObject& cube) { return cube.LocalPosition().y < -0.3f; }

    void OnFrame() override {
        for (const Rim& rim : rims) {
            // Only the cube still standing shows its stripe. When both neighbours are down there
            // is no edge to mark between them, and the kerb goes dark even though it sinks with
            // its own cube.
            const bool isOpen = IsDown(*rim.beyond) && !IsDown(*rim.own);
            // Objects are switched only when the answer changes, since this loop visits hundreds
            // of rims each frame.
            if (rim.kerb->IsActive() != isOpen) rim.kerb->SetActive(isOpen);
        }
    }
};

/// Flat paint, so that nothing on the floor changes under the wheels.
Prop RimKerb() {
    PropBuilder kerb;
    // The stripe is 1.2 wide and centred at 5 - 0.6 = 4.4, so it runs from 3.8 to exactly the
    // cube's edge at 5. Its underside lies at height 0 and its top at 0.04.
    kerb.Of(Surface::Hazard).Box({kCubeSize / 2 - 0.6f, 0.02f, 0}, {1.2f, 0.04f, kCubeSize - 0.3f});
    return kerb.Finish("RimKerb", {.castsShadow = false});
}

// Each pair of neighbours gets two kerbs, one on either cube, because either may sink first. On a
// full 13 by 13 floor that makes 2 * 312 = 624.
void AddHoleRims(SceneObject& floor, const CubeList& cubes) {
    const Prop kerb = RimKerb();
    // Yaw turns the kerb from the cube's +x side to the others.
    constexpr struct {
        int i, j;
        float yaw;
    } kSides[]{{1, 0, 0}, {0, -1, 90}, {-1, 0, 180}, {0, 1, -90}};
    auto& rims = floor.Add<HoleRims>();
    for (const CubeListItem& item : cubes.CubeItems) {
        SceneObject& own = item.Cube->Object();
        for (const auto& side : kSides) {
            const Ref<CubeBase> beyond = cubes.GetCube(item.I + side.i, item.J + side.j);
            // Past the outer cubes there is no neighbour that could sink, so those sides get no
            // kerb.
            if (!beyond) continue;
            SceneObject& shown = AddProp(own, kerb, {{}, side.yaw});
            shown.SetActive(false);
            rims.rims.push_back({shown, own, beyond->Object()});
        }
    }
}

Color CubeColor(int i, int j) {
    // Square rings counted outward from the middle cube (6, 6), up to 6 at the edge. Cube (9, 7)
    // has offsets 3 and 1, so it is on ring 3.
    const int ring = std::max(std::abs(i - kCubesAcross / 2), std::abs(j - kCubesAcross / 2));
    // Ring 0 has to be tested first, because 0 % 3 is 0 as well and the centre would otherwise
    // take the colour of rings 3 and 6.
    const Color paint = ring == 0 ? Color::Hex(0xF0B43C) : ring % 3 == 0 ? Color::Hex(0x5FA6B0) : Color::Hex(0xB4BAC8);
    return paint.Shaded((i + j) % 2 ? 0.84f : 1);
}

// AddCubeFloor calls this for its cubes, and the grid indices it passes are not needed here. The
// object must already have a renderer with at least one material, since at(0) throws on an empty
// list.
CubeBase& AddSinkingCube(SceneObject& object, int, int) {
    platform::NetworkView::AddToLevel(object);
    auto& cube = object.Add<CubeBlockCrash>();
    cube._startMaterial = object.Get<MeshRenderer>()->materials.at(0);
    return cube;
}

/// A walkway with a barrier, round the floor.
void AddRim(const Scenery& scenery) {
    PropBuilder rim;
    // The top is at -4 + 3.99 = -0.01, a hair under height 0, and the walkway reaches from the
    // floor's edge to 4 beyond it. Its length of 138 runs 4 past each end of a side, which fills
    // the corners.
    rim.Of(Surface::Metal, Color::Hex(0x596070)).SolidBox({0, -4, 2}, {2 * kHalfFloor + 8, 7.98f, 4});
    const Prop walkway = rim.Finish("Walkway", {.castsShadow = false});
    const Path edge = Positions(Row(28, {-kHalfFloor - 3, 0, 3}, {kHalfFloor + 3, 0, 3}));
    const Places sides = Ring(4, kHalfFloor);
    for (size_t i = 0; i < sides.size(); ++i) {
        // Where two walkways meet, one lies a little lower.
        scenery.Add(walkway, {sides[i].position - kUp * (i % 2 * 0.02f), sides[i].yaw});
    }
    scenery.AddAll(Barrier(edge, Color::Hex(0xF2B91E), Color::Hex(0x2B2D36)), sides);
}

/// Above the barrier, at the two ends that have no gantry legs.
void AddAdverts(Scene& scene) {
    std::vector<BoardPlace> boards;
    for (const float end : {-1.f, 1.f}) {
        // At z = 68.4 the boards stand just outside the barrier, which runs at 65 + 3 = 68. The
        // far end is turned by 180 degrees so that the two ends mirror each other.
        for (const float x : {-36.f, 36.f})
            boards.push_back({{x, 3.3f, end * (kHalfFloor + 3.4f)}, end < 0 ? 180.f : 0});
    }
    AddAdvertBoards(scene, boards);
    scene.Add("LeavingAdvert").Add<ArenaInter>();
}

void AddSmokingChimney(const Scenery& scenery, const Place& place, float height) {
    AddParticles(scenery.Add(Chimney(height), place),
                 {.rate = 0.9f,
                  .lifetime = 8,
                  .size = 7,
                  .growth = 3,
                  .speed = 4,
                  .direction = {0.5f, 1, 0},
                  .spread = 10,
                  .color = Color::Hex(0x4A3F4C, 0.7f)},
                 kUp * height);
}

void AddSteelworks(const Scenery& scenery) {
    // The visible surface and the burning height both come from kMeltLevel, so they move together
    // when it is changed.
    SceneObject& melt = scenery.Add(Melt(440), {kUp * kMeltLevel});
    melt.Add<Furnace>();
    AddAmbience(melt, EventSounds::Get().foundry, 0.35f);
    AddLadle(scenery, {{0, 0, 100}, 0, 0.55f});
    const Places corners = Ring(4, 132, 45);
    scenery.AddAll(BlastFurnace(), corners);
    scenery.AddMixed({Mill(tint::kBrick), Mill(Color::Hex(0x8E86A0))}, Ring(18, 195));
    // The counter cycles the chimney heights through 48, 61 and 74.
    for (int i = 0; const Place& place : Ring(10, 174, 20)) AddSmokingChimney(scenery, place, 48.f + i++ % 3 * 13);
    // The middle of the outermost row of cubes, 65 - 5 = 60. The gantries run from -60 to 60 in 13
    // steps, which puts one over each row of cubes.
    const float lastRow = kHalfFloor - kCubeSize / 2;
    scenery.AddAll(Gantry(2 * kHalfFloor + 12, PressHeight(kPress)),
                   Row(kCubesAcross, {0, 0, -lastRow}, {0, 0, lastRow}));
}

/// Opposite the ladle. It slams down whenever a press is placed.
PressNonStatic& AddDropHammer(Scene& scene, const Scenery& scenery) {
    constexpr PressSettings kHammer{.width = 22, .lift = 14, .gap = 3, .speed = 7, .color = Color::Hex(0xD2452F)};
    constexpr Vec3 kPlace{0, 0, -108};
    PropBuilder anvil;
    anvil.Of(Surface::Metal, tint::kSteel).BevelledBox({0, -3, 0}, {30, 10, 26}, 1);
    // The glowing slab tops out at 2.4 + 0.6 = 3, which matches the hammer's gap setting. Change
    // the two together.
    anvil.Of(Surface::Bright, Color::Hex(0xFF9A2E)).BevelledBox({0, 2.4f, 0}, {16, 1.2f, 16}, 0.4f);
    scenery.Add(anvil.Finish("Anvil", {.castsShadow = false}), {kPlace});
    scenery.Add(Gantry(34, PressHeight(kHammer)), {kPlace});
    PressNonStatic& hammer = AddPress(scene.Add("DropHammer", kPlace), kHammer);
    // Swapping the ends reverses the travel that AddPress set up, so the hammer rests where a
    // floor press would finish and the other way round.
    std::swap(hammer.StartPosition, hammer.EndPosition);
    return hammer;
}

// Hands the controller the floor's cubes and a fixed set of five presses, made here and left
// inactive.
BlockCrash::PressController& AddPresses(Scene& scene, const CubeList& cubes) {
    SceneObject& object = scene.Add("Presses");
    object.Add<BlockCrash::CubeDisconnecter>();
    auto& controller = object.Add<BlockCrash::PressController>();
    for (const CubeListItem& item : cubes.CubeItems) controller._cubeList.push_back(item.Cube);
    for (int i = 0; i < kPresses; ++i) {
        SceneObject& root = object.AddChild(fmt::format("Press{}", i));
        // Switched off before the siren is attached, so that the sound waits until a press is
        // brought into play.
        root.SetActive(false);
        AddSoundOnEnable(root, EventSounds::Get().siren, 12);
        auto& press = root.Add<PressRoot>();
        press._pressNonStatic = AddPress(root, kPress);
        // The network view sits on the moving part and not on the root, so AddPress has to run
        // first.
        press._networkView = platform::NetworkView::AddToLevel(press._pressNonStatic->Object());
        controller._presses.emplace_back(press);
    }
    return controller;
}

/// In the middles of cubes, with no two in a line close ahead of each other.
std::vector<Vec3> Spawns() {
    std::vector<Vec3> spawns;
    for (const float z : {-50.f, -20.f, 20.f}) {
        // The middle row is mirrored to x = 40, 10, -20, -50, so it shares no column with the row
        // 30 behind it or the one 40 ahead. The outer two rows do share columns, but are 70 apart.
        // Coordinates are multiples of 10 because an odd count puts a cube's middle at 0.
        for (const float x : {-40.f, -10.f, 20.f, 50.f}) spawns.push_back({z == -20 ? -x : x, 0, z});
    }
    return spawns;
}

}  // namespace

void BuildBlockPress(Scene& scene) {
    Environment& air = SetSky(Sky::Sunset, 520);
    air.sky.zenith = Color::Hex(0x2A2350);
    // Fog and horizon share one colour, so distant scenery fades into the sky without a visible
    // seam.
    air.sky.horizon = air.fog.color = Color::Hex(0xE8784A);
    air.sky.cloud = Color::Hex(0x7A4A5C);
    air.groundLight = Color::Hex(0xC87850);
    air.sun.elevation = 40;

    const Scenery scenery{scene};
    AddRim(scenery);
    AddSteelworks(scenery);
    AddAdverts(scene);
    CubeCreator& floor =
        AddCubeFloor(scene, {.count = kCubesAcross, .size = kCubeSize, .color = CubeColor, .addCube = AddSinkingCube});
    AddHoleRims(floor.Object(), floor._cubeList);
    BlockCrash::PressController& presses = AddPresses(scene, floor._cubeList);
    presses._pressNonStatic = AddDropHammer(scene, scenery);

    const Level level = AddLevel(scene, {.modes = kWheelModes,
                                         .spawns = Spawns(),
                                         .heals = Positions(Ring(4, 40)),
                                         .botField = Bounds::Around({}, {2 * kHalfFloor + 8, 5, 2 * kHalfFloor + 8}),
                                         .botSpeed = 20,
                                         .botClearance = 4.5f,
                                         .changingFloor = true});
    // This has to follow AddLevel, which makes the spawn points, and AddPresses, which gives the
    // controller its cubes.
    for (const Ref<SpawnPoint>& point : level.spawner.SpawnPositions) {
        presses.PositionIsSafe(point->Object().Position(), point->_cube);
    }
}

}  // namespace content
