/*
 * Builds a round desert arena: a level village in the middle, dunes and craters around it, then a
 * ring of cliffs. Height and SoilAt work from position, the same radii and the same crater list,
 * so the ground's shape and its soil line up. BuildWar makes the scenery, then the land, and only
 * then places things, because outposts, plants, spawns and heals ask the land for their height.
 * The village relies on a fixed height instead.
 */
#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/battlefield.h"
#include "content/props/clutter.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/structures.h"
#include "content/props/stunts/breakables.h"

namespace content {

using namespace engine;
using game::GroundType;

namespace {

constexpr float kValleyRadius = 135;
constexpr float kVillageRadius = 54;
constexpr float kSpawnRadius = 70;
constexpr float kVillageHeight = 2;
constexpr float kCraterRadius = 9;
constexpr Color kPlaster = Color::Hex(0xF0DDB8);
constexpr Color kCliff = Color::Hex(0xC9764A);
constexpr Color kOlive = Color::Hex(0x77824A);

const Vec3 kCraters[]{Polar(10, 100), Polar(75, 92),   Polar(118, 112), Polar(170, 98),
                      Polar(228, 90), Polar(262, 114), Polar(322, 96)};

// Measured on the flat, so the height of `point` has no effect. Starting from kValleyRadius caps
// the answer at 135.
float ToNearestCrater(const Vec3& point) {
    float nearest = kValleyRadius;
    for (const Vec3& crater : kCraters) nearest = std::min(nearest, Distance(WithY(point, 0), crater));
    return nearest;
}

float FromCentre(const Vec3& point) { return Length(WithY(point, 0)); }

/// A level village among dunes, in a ring of cliffs.
float Height(const Vec3& point) {
    // Zero up to 54 m from the centre and one from 99 m, so no dune lifts the village. AddVillage
    // counts on this: it sets its props at kVillageHeight without asking the land.
    const float wildness = SmoothStep(0, 1, (FromCentre(point) - kVillageRadius) / 45);
    const float dunes = 7 * Swell(point, 46, 3) + 1.1f * Swell(point, 17, 4) - 1.5f;
    const float crater = ToNearestCrater(point) / kCraterRadius;
    // A bowl with a raised lip. The middle of a crater sinks by about 1.3 m; at 1.1 radii, 9.9 m
    // out, the sum is 0.5 - 0.12, a rise of 0.38 m; a few radii out both terms vanish.
    const float pit = 0.5f * std::exp(-4 * Square(crater - 1.1f)) - 1.3f * std::exp(-2 * Square(crater));
    const float cliff = SmoothStep(0, 1, (FromCentre(point) - kValleyRadius) / 22) * (9 + 15 * Swell(point, 30, 5));
    return kVillageHeight + wildness * dunes + pit + cliff;
}

// Indices into kSoils, so the two lists must keep the same order.
enum SoilIndex { kDesert, kDune, kScrub, kTrack, kMud, kPaving, kRockFace };

const std::vector<Soil> kSoils{{Surface::Dirt, Color::Hex(0xE6BE82), GroundType::Desert},
                               {Surface::Sand, Color::Hex(0xF7DA9F), GroundType::Sand},
                               {Surface::Grass, Color::Hex(0xB4B062), GroundType::Ground},
                               {Surface::Dirt, Color::Hex(0xB58858), GroundType::Gravel},
                               {Surface::Dirt, Color::Hex(0x6A5140), GroundType::Dirt},
                               {Surface::Rock, Color::Hex(0xDCC3A0), GroundType::Asphalt},
                               {Surface::Rock, kCliff, GroundType::Gravel}};

// Two tracks 9 m wide cross at the centre, one along z and one along x, and bend in step. At 70 m
// the bend is 8 * sin(3.89) = -5.4, which puts one at x = -5.4 and the other at z = 5.4.
bool IsOnTrack(const Vec3& point) {
    const float bend = 8 * std::sin(FromCentre(point) / 18) * InverseLerp(kVillageRadius, 70, FromCentre(point));
    return std::min(std::abs(point.x - bend), std::abs(point.z + bend)) < 4.5f;
}

// The first match wins, so the order matters: a steep crater side or track is rock face before it
// is anything else.
int SoilAt(const Vec3& point, float slope) {
    if (slope > 24) return kRockFace;
    if (ToNearestCrater(point) < kCraterRadius * 0.85f) return kMud;
    if (FromCentre(point) < kVillageRadius * (0.7f + 0.4f * Swell(point, 12))) return kPaving;
    if (IsOnTrack(point) && FromCentre(point) < kValleyRadius) return kTrack;
    // The same swell as the largest term of the dunes in Height, so sand lies on their high parts.
    if (Swell(point, 46, 3) > 0.66f) return kDune;
    return Swell(point, 22, 8) > 0.62f ? kScrub : kDesert;
}

void AddVillage(const Scenery& scenery) {
    const Place square{{0, kVillageHeight, 0}};
    scenery.Add(ClockTower(kPlaster), {square.Point({0, 0, 50})});
    scenery.AddMixed({Ruin({13, 9, 9}, kPlaster, 1), Ruin({11, 7, 9}, Color::Hex(0x9CC7C4), 2),
                      Ruin({14, 10, 8}, Color::Hex(0xE9A97A), 3)},
                     Within(square, Turned(Ring(4, 49, 45), 180)));
    for (const Place& wall : Within(square, Ring(6, 31, 30)))
        AddBreakableWall(scenery, wall, 6, 3, Color::Hex(0xD9794F));
    scenery.AddAll(StreetLamp(), Within(square, Row(2, {-9, 0, 48}, {9, 0, 48}, 180)));
    scenery.AddAll(Barrel(kOlive), Within(square, Ring(4, 40, 60)));
}

void AddOutposts(const Scenery& scenery, const Land& land) {
    // A post looks away from the centre, so negative z points back to the village: the tank traps
    // at -16 stand about 104 m out.
    for (const Place& post : Ring(3, 120, 48)) {
        scenery.Add(Watchtower(), land.On(post));
        scenery.Add(Sandbags(), land.On(Place{post.Point({0, 0, -7}), post.yaw + 180}));
        scenery.AddMixed({Container(kOlive), Container(Color::Hex(0xB8553A))},
                         land.OnAll(Within(post, Row(2, {-10, -0.3f, 4}, {10, -0.3f, 4}, 70))));
        scenery.AddAll(TankTrap(), land.OnAll(Within(post, Row(3, {-9, 0.1f, -16}, {9, 0.1f, -16}))));
        scenery.Add(Flag(Color::Hex(0xD8402F)), land.On(Place{post.Point({3, 0, 3}), 0, 2}));
    }
    // The places are put on the land before the loop, so that wreck and smoke start from the same
    // ground.
    for (const Place& wreck : land.OnAll(Turned(Ring(3, 104, 98), 60))) {
        scenery.Add(TankWreck(kOlive), wreck);
        AddSmokeColumn(scenery.Loose(), wreck.Point({0, 3, 0}));
    }
    scenery.AddMixed({Ruin({12, 8, 8}, kPlaster, 4), Ruin({10, 6, 8}, Color::Hex(0xE9A97A), 5)},
                     land.OnAll(Ring(3, 122, 20)));
}

void AddWilderness(const Scenery& scenery, const Land& land) {
    const auto scatter = [&](int count, float from, float to, int seed) {
        // Scatter is given a square, so this test cuts its corners back to a ring and keeps the
        // tracks open.
        const auto where = [=](const Vec3& point) {
            return FromCentre(point) > from && FromCentre(point) < to && !IsOnTrack(point);
        };
        return land.OnAll(Scatter({.count = count, .size = Vec2(2 * to), .spacing = 11, .seed = seed, .where = where}));
    };
    // The outer frame sinks the rocks 2.5 m after they are set on the land, which buries their
    // feet in the slope.
    scenery.AddMixed(
        {Rock({15, 16, 13}, kCliff, 1), Rock({19, 12, 14}, Color::Hex(0xD98F5C), 2), Rock({11, 22, 11}, kCliff, 3)},
        Within({{0, -2.5f, 0}}, scatter(62, kValleyRadius + 3, kValleyRadius + 14, 1)));
    scenery.AddMixed({DeadTree(Color::Hex(0x5E4636), 1), Rock({4, 3, 3.4f}, Color::Hex(0xB89A7C), 4)},
                     scatter(26, 116, kValleyRadius, 2));
    scenery.AddMixed({Bush(Color::Hex(0x96A052), 1), Bush(Color::Hex(0xB9A45A), 2)},
                     scatter(70, kVillageRadius, kValleyRadius, 3));
    scenery.Add(Horizon(
        {.radius = 165, .depth = 260, .height = 110, .foot = Color::Hex(0xDDA66C), .peak = kCliff, .roughness = 1}));
}

}  // namespace

void BuildWar(Scene& scene) {
    SetSky(Sky::Desert, 750);
    const Scenery scenery{scene};
    const Land land{scenery, {.size = 360, .cell = 3, .height = Height, .soils = kSoils, .soilAt = SoilAt}};
    // Stands 8 m beyond the foot of the cliffs, where they have reached under a third of their
    // height.
    scenery.Add(UnseenWall(Arc({}, kValleyRadius + 8, 0, 360, 24), 80));
    AddVillage(scenery);
    AddOutposts(scenery, land);
    AddWilderness(scenery, land);

    AddLevel(scene, {.modes = kWheelModes,
                     .spawns = land.OnAll(Positions(Ring(12, kSpawnRadius, 15, 0.3f))),
                     .heals = land.OnAll(Positions(Ring(6, 62, 30))),
                     .botField = Bounds::Around({0, 10, 0}, {290, 40, 290})});
}

}  // namespace content
