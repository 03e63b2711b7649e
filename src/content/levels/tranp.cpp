/*
 * Builds a snowy downhill run lined with mannequins to hit, with a finish gate and a rising
 * run-out. The whole shape comes from kSlopes: SlopeAt reads an angle, CentreLine adds the angles
 * up into heights, and OnPiste answers with a point on the surface. The road, barriers,
 * mannequins, gates and surrounding mountain are placed through OnPiste, so editing a slope moves
 * them together. BuildTranp lays the scenery first, then creates the level with its spawn on the
 * piste and gives the result to the mannequin panels.
 */
#include "content/effects/battle_effects.h"
#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/landscape.h"
#include "content/props/mannequin.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/structures.h"
#include "content/screens/level/mannequin_panels.h"
#include "content/sounds/event_sounds.h"
#include "engine/core/curve.h"
#include "engine/physics/collider.h"
#include "game/event_scenes/mannequins/dummy_scene_controller.h"
#include "game/event_scenes/mannequins/manequen.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// The piste runs down along +z, from a level start at the origin.
constexpr float kBack = -14;
// The timber wall stands at kEnd, so 140 remain after the finish to slow down in.
constexpr float kFinish = 330;
constexpr float kEnd = 470;
constexpr float kHalfWidth = 13;
constexpr float kSummit = 120;

constexpr Color kSnow = Color::Hex(0xF4F8FF);
constexpr Color kRed = Color::Hex(0xE5383B);
constexpr Color kBlue = Color::Hex(0x2678E8);
constexpr Color kOrange = Color::Hex(0xFF8A1E);
constexpr Color kYellow = Color::Hex(0xFFC51F);
constexpr Color kTimber = Color::Hex(0x9A6238);

/// Degrees downhill, by z: a wall, a terrace that ends in a knoll, a second wall, and a slope up again to stop on.
constexpr Vec2 kSlopes[]{{kBack, 0}, {3, 0},    {22, 30}, {120, 30}, {170, 12},  {195, 12},
                         {235, 27},  {275, 25}, {335, 0}, {365, 0},  {430, -26}, {kEnd, -26}};

// The search leaves out the first and last entries, so next[-1] and next are valid for any z, and
// a z past the table uses its last pair. At z = 12 the pair is (3, 0) and (22, 30), which gives
// about 14.2 degrees.
float SlopeAt(float z) {
    const Vec2* next =
        std::ranges::lower_bound(kSlopes + 1, std::end(kSlopes) - 1, z, {}, [](Vec2 at) { return at.x; });
    return Lerp(next[-1].y, next->y, InverseLerp(next[-1].x, next->x, z));
}

/// A point to the metre.
const Path& CentreLine() {
    // Worked out once, by steps of 1 in z. Each step takes the slope at its middle, hence the 0.5,
    // and drops by its tangent: about 0.58 at 30 degrees. Negative angles climb. Point i therefore
    // lies at z = i - 14, which OnPiste relies on for its indexing.
    static const Path line = [] {
        Path points{{0, kSummit, kBack}};
        while (points.back().z < kEnd) {
            points.push_back(points.back() + Vec3{0, -std::tan(SlopeAt(points.back().z + 0.5f) * kDegToRad), 1});
        }
        return points;
    }();
    return line;
}

Vec3 OnPiste(float x, float z) {
    // Clamped to kEnd - 1 so that before + 1 is still a point of the line. Beyond the ends the
    // height stays as it was there, while the returned z is the one asked for.
    const float along = Clamp(z, kBack, kEnd - 1) - kBack;
    const auto before = static_cast<size_t>(along);
    return {x, Lerp(CentreLine()[before].y, CentreLine()[before + 1].y, along - static_cast<float>(before)), z};
}

Path Lane(float x, float step) {
    Path lane;
    // The run is 484 long, and the steps in use, 2, 5.5 and 22, divide it exactly. Another step
    // could leave the lane short of the end wall.
    for (float z = kBack; z <= kEnd; z += step) lane.push_back(OnPiste(x, z));
    return lane;
}

/// Where the mannequins stand thickest.
float RacingLine(float z) { return 5.5f * std::sin((z - 30) / 34) * InverseLerp(30, 80, z); }

void AddPiste(const Scenery& scenery) {
    const Soil packedSnow{Surface::Sand, kSnow};
    // Two wider than the space between the barriers, so that they stand on the road and not at its
    // edge. The mannequin code's floor layer is set on this object alone.
    scenery.Add(Road(Lane(0, 2), {.width = 2 * kHalfWidth + 2, .soil = packedSnow, .thickness = 4, .lines = false}))
        .SetLayer(ManequenPart::_floorLayer);
    for (const float side : {-1.f, 1.f}) {
        scenery.Add(Barrier(Lane(side * kHalfWidth, 5.5f), kWhite, side < 0 ? kRed : kBlue));
        // Set 1.2 outside the barrier, for cars that fly over it. It needs no fine shape, so one
        // point in 22 is enough.
        scenery.Add(UnseenWall(Lane(side * (kHalfWidth + 1.2f), 22)));
        scenery.AddMixed({Flag(kRed), Flag(kYellow), Flag(kBlue)}, Along(Lane(side * (kHalfWidth + 0.8f), 2), 26));

        Path dye;  // As on a downhill course, it shows the line.
        // The racing line swings by at most 5.5, and the dye runs 4.5 to either side of it, so it
        // stays within 10 of the centre and clear of the barriers at 13. The small lift keeps it
        // from sinking into the snow.
        for (float z = 6; z < kFinish; z += 2) dye.push_back(OnPiste(RacingLine(z) + side * 4.5f, z) + kUp * 0.03f);
        scenery.Add(Road(dye, {.width = 0.5f, .soil = {Surface::Marking, Color::Hex(0x58B0FF)}, .lines = false}));
    }
    for (const float z : {kBack, kEnd}) {
        const Path across{OnPiste(-kHalfWidth, z), OnPiste(kHalfWidth, z)};
        scenery.Add(Wall(across, 2.5f, 1.5f, Surface::Planks, kTimber));
        scenery.Add(UnseenWall(across));
    }
}

float MountainHeight(const Vec3& point) {
    // Zero up to 25 from the centre, so the ground there runs level with the piste from side to
    // side, 1.4 below it and hidden under the road.
    const float aside = std::max(std::abs(point.x) - kHalfWidth - 12, 0.f);
    const float crags = 0.2f + 0.55f * Swell(point, 70, 3) + 0.15f * Swell(point, 22, 4);
    // The side rises by half until aside reaches about 114, where 40 + aside * 0.15 becomes the
    // smaller, and by 0.15 from there on. The crags then scale that height, so the roughness grows
    // with the distance from the piste.
    return OnPiste(0, point.z).y - 1.4f + std::min(aside * 0.5f, 40 + aside * 0.15f) * crags;
}

Prop SnowyPine(int seed) {
    PropBuilder pine;
    pine.Of(Surface::Plain, kTimber).Cylinder({0, -1, 0}, {0, 2, 0}, 0.3f, 4);
    for (int tier = 0; tier < 3; ++tier) {
        // For tiers 0, 1 and 2 the foot is at 1.4, 3.6 and 5.8 and the radius is 2.7, 2.05 and
        // 1.4. A tier is 3.7 high, so each tip is covered by the tier above it.
        const float foot = 1.4f + 2.2f * tier, radius = 2.7f - 0.65f * tier;
        // The tiers have six sides, so turning each by another 25 degrees staggers their corners,
        // and another seed gives a differently turned tree.
        pine.At({}, {0, 25.f * (seed + tier), 0});
        pine.Tint(Color::Hex(0x1F6B55)).Lathe({{radius, foot}, {radius * 0.68f, foot + 1.2f}}, 6, 0);
        pine.Tint(kSnow).Lathe({{radius * 0.68f, foot + 1.2f}, {0, foot + 3.7f}}, 6, 0);
    }
    return pine.Finish("Pine");
}

/// Pylons, two cables and their cabins, beside the piste.
void AddCableCar(const Scenery& scenery, const Land& land) {
    constexpr float kX = -30, kHeight = 20;
    PropBuilder lift;
    std::optional<Vec3> last;
    for (float z = -10; z < kEnd; z += 66) {
        // The y passed in is the height above the ground. The mast is 2 longer than that, so its
        // foot is buried even where the ground slopes.
        const Vec3 top = land.On(Vec3{kX, kHeight, z});
        lift.Of(Surface::Plain, Color::Hex(0x5C6578)).Cone(top - kUp * (kHeight + 2), top, 0.9f, 0.5f, 6);
        lift.Box(top, {8, 0.7f, 0.9f});
        for (const float side : {-3.5f, 3.5f}) {
            // The first pylon has no earlier one to hang a cable from.
            if (!last) break;
            const Vec3 from = *last + kRight * side, to = top + kRight * side;
            // Cabins hang at 0.3 of one cable and at 0.6 of the other, so that they are not side
            // by side.
            const Vec3 grip = Lerp(from, to, side < 0 ? 0.3f : 0.6f);
            lift.Tint(Color::Hex(0x23252E)).Cylinder(from, to, 0.09f, 3).Cylinder(grip, grip - kUp * 2.f, 0.1f, 3);
            lift.Tint(kRed).BevelledBox(grip - kUp * 3.4f, {2.6f, 3, 3.2f}, 0.4f);
            // The panes are boxes 0.06 larger than the cabin in one direction each, so they show
            // 0.03 outside its walls.
            lift.Tint(Color::Hex(0xBFE4FF))
                .Box(grip - kUp * 3.f, {2.66f, 1, 2.4f})
                .Box(grip - kUp * 3.f, {1.8f, 1, 3.26f});
        }
        last = top;
    }
    scenery.Add(lift.Finish("CableCar"));
}

void AddMountain(const Scenery& scenery) {
    const Land land{scenery,
                    {.centre = {0, 0, 230},
                     .size = 640,
                     .cell = 8,
                     .height = MountainHeight,
                     .soils = {{Surface::Sand, Color::Hex(0xE4EDFC)}}}};
    // Trees may come within 20 of the centre on the way down, but from z = 290 on they stay 62
    // away, which leaves room for the fans at 17 and the houses at 36 to 50.
    const auto isWooded = [](const Vec3& at) { return std::abs(at.x) > (at.z > kFinish - 40 ? 62 : 20); };
    const Places forest = Scatter({.count = 420,
                                   .centre = {0, 0, 230},
                                   .size = {260, 560},
                                   .spacing = 8,
                                   .scales = {1, 1.8f},
                                   .where = isWooded});
    scenery.AddMixed({SnowyPine(1), SnowyPine(2)}, land.OnAll(forest));
    scenery.Add(
        Horizon(
            {.radius = 330, .depth = 420, .height = 330, .foot = Color::Hex(0x8FA3C4), .peak = kSnow, .roughness = 1}),
        {{0, -10, 230}});
    AddCableCar(scenery, land);

    for (const float side : {-1.f, 1.f}) {
        const Places village = Row(4, {side * 36, -0.5f, kFinish - 25}, {side * 50, -0.5f, kFinish + 45}, side * 20);
        scenery.AddMixed({House({9, 6, 12}, kTimber, kSnow), House({8, 7, 10}, Color::Hex(0xC4503A), kSnow)},
                         land.OnAll(village));
        const Places fans = Row(22, {side * 17, 0.6f, kFinish - 34}, {side * 17, 0.6f, kFinish + 24}, side * 60);
        scenery.AddMixed({CheeringMannequin(kRed), CheeringMannequin(kBlue), CheeringMannequin(kYellow)},
                         land.OnAll(fans));
    }
}

void AddFinish(const Scenery& scenery) {
    constexpr float kColossusScale = 36;
    SceneObject& gate = AddGate(scenery, {OnPiste(0, kFinish)}, Localized("gate_finish"), kRed, 2 * kHalfWidth + 1);
    AddAmbience(gate, EventSounds::Get().crowd, 1, 40);
    SceneObject& line = gate.AddChild("FinishLine");
    // Reaches from 2 below the gate's origin to 58 above it, so a car or mannequin flying high
    // over the line still passes through it. The box lies just behind the gate, from 0 to 4.
    line.Add<BoxCollider>(Vec3{2 * kHalfWidth + 4, 60, 4}, Vec3{0, 28, 2}).SetTrigger(true);
    line.Add<FinishLine>();
    // Lifted by 2.5, the height of the end wall, so that they stand on top of it.
    scenery.AddMixed({CheeringMannequin(kOrange), CheeringMannequin(kBlue), CheeringMannequin(kRed)},
                     Row(13, OnPiste(-12, kEnd) + kUp * 2.5f, OnPiste(12, kEnd) + kUp * 2.5f));
    scenery.Add(House({26, 13, 14}, Color::Hex(0xC4503A), kSnow), {OnPiste(0, kEnd) + Vec3{0, -2, 14}});
    // The run-out leads between its legs.
    scenery.Add(CheeringMannequin(kOrange), {OnPiste(0, kFinish + 36) - kUp * 2.f, 0, kColossusScale});
}

/// In rows of one, two and three across the racing line.
void AddMannequins(Scene& scene) {
    SceneObject& crowd = scene.Add("Mannequins");
    const Template kinds[]{MannequinTemplate(kOrange), MannequinTemplate(kYellow)};
    int row = 0;
    // Rows stand 11 apart from z = 30 to 316, which makes 27 rows. With one, two and three abreast
    // in turn, that is 54 mannequins.
    for (float z = 30; z < kFinish - 12; z += 11, ++row) {
        const int abreast = row % 3 + 1;
        for (int i = 0; i < abreast; ++i) {
            // The offset centres a row on the racing line: three abreast stand at -1.25, 0 and
            // 1.25, two at -0.625 and 0.625. Adding row and i alternates the colours within a row
            // and at the start of the next.
            kinds[(row + i) % 2].Instantiate(OnPiste(RacingLine(z) + (i - (abreast - 1) / 2.f) * 1.25f, z), kNoRotation,
                                             crowd);
        }
    }

    PropBuilder arrow;
    // The outline has its tip at the origin and its shaft above, so the arrow points down at the
    // single mannequin of the first row, from 3 above the piste.
    arrow.Of(Surface::Bright, kRed)
        .Extrude({{0, 0}, {1.3f, 1.5f}, {0.5f, 1.5f}, {0.5f, 3}, {-0.5f, 3}, {-0.5f, 1.5f}, {-1.3f, 1.5f}}, 0.3f);
    AddProp(crowd, arrow.Finish("Hint", {.castsShadow = false}), {OnPiste(0, 30) + kUp * 3.f}).Add<ArrowHint>();
}

}  // namespace

void BuildTranp(Scene& scene) {
    Sun& sun = SetSky(Sky::Winter, 1500).sun;
    sun.azimuth = 84;  // From behind, it would leave the whole slope in the shade.
    sun.elevation = 44;
    const Scenery scenery{scene};
    AddMountain(scenery);
    AddPiste(scenery);
    // At z = 21 the gate stands ahead of the spawn at 0, close to where the slope reaches its full
    // 30 degrees.
    AddGate(scenery, {OnPiste(0, 21)}, AliasNames::START, kBlue, 2 * kHalfWidth + 1);
    AddFinish(scenery);
    AddMannequins(scene);
    AddMannequinPanels(AddLevel(scene, {.spawns = {OnPiste(0, 0)}}));
}

}  // namespace content
