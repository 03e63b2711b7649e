/*
 * Lays out the whole ground from fixed coordinates: a start yard at negative z, a cross road, then
 * lanes at x = 0, 32, -32, 66 and -66 that run toward a laboratory at the far end. BuildCrash sets
 * the sky, places the scenery from the ground up, and ends with the hint and the drive-alone
 * setup, both based on kStart. The road pieces are cut to meet edge to edge, so moving one means
 * moving its neighbours.
 */
#include "content/cars/trailer.h"
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/clutter.h"
#include "content/props/foundry.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stunts/breakables.h"
#include "content/props/stunts/crash_rigs.h"
#include "content/props/stunts/zones.h"

// A crash-test ground: five lanes side by side, each with a worse ending.
namespace content {

using namespace engine;

namespace {

constexpr Color kBlue = Color::Hex(0x2F6FC0), kYellow = Color::Hex(0xF2B21D), kRed = Color::Hex(0xE0402F);
constexpr Vec3 kStart{0, 0, -70};

// Builds what the lanes have in common: the road, the sign on its left and two rows of cones. The
// cones stand 6.5 from the middle, just off a road that is 6 wide on either side.
void AddLane(const Scenery& scenery, float x, const std::string& title, const Color& color) {
    scenery.Add(Road(Smoothed({{x, 0, -25}, {x, 0, 96}}, 4), {.width = 12}));
    AddSign(scenery, {{x - 11, 0, -16}}, Localized(title), color, 8);
    for (const float side : {-6.5f, 6.5f}) scenery.AddAll(TrafficCone(), Row(4, {x + side, 0, -24}, {x + side, 0, -6}));
}

void AddTests(const Scenery& scenery) {
    AddLane(scenery, 0, "sign_soft_wall", kBlue);
    AddSoftWall(scenery, {{0, 0, 70}});

    AddLane(scenery, -32, "sign_hammers", kRed);
    // The last argument runs -40, 58, -52, 58, so neighbouring hammers always get opposite signs
    // and do not swing as one.
    for (int i = 0; i < 4; ++i) AddHammer(scenery, {{-32, 0, 10.f + 20 * i}}, i % 2 ? 58 : -40.f - 6 * i);

    AddLane(scenery, 32, "sign_presses", kBlue);
    // The last argument grows with the distance: 4, 5.5 and 7.
    for (int i = 0; i < 3; ++i) AddStampingPress(scenery, {{32, 0, 14.f + 24 * i}}, 4.f + 1.5f * i);

    AddLane(scenery, -66, "sign_walls", tint::kBrick);
    // Each wall down the lane gets a larger last argument: 4, 5, then 6. The solid wall at z = 94
    // stops whoever breaks through all three.
    for (int i = 0; i < 3; ++i) AddBreakableWall(scenery, {{-66, 0, 10.f + 24 * i}}, 7, 4 + i);
    scenery.Add(Wall({{-76, 0, 94}, {-56, 0, 94}}, 4, 3, Surface::Hazard, kWhite));

    AddLane(scenery, 66, "sign_shredder", kRed);
    // The sweepers stand on opposite edges of the lane, at 66 + 6 and 66 - 6, and turn in opposite
    // directions.
    AddSweeper(scenery, {{72, 0, 14}}, 10, 70);
    AddSweeper(scenery, {{60, 0, 44}}, 10, -90);
    AddShredder(scenery, {{66, 0, 90}});
}

void AddYard(const Scenery& scenery) {
    scenery.Add(Road(Smoothed({{0, 0, -100}, {0, 0, -37}}, 4), {.width = 12}));
    // Centred on z = -31 and 12 wide, it covers -37 to -25: exactly from the end of the start road
    // to the beginning of the lanes. Its ends at 72 line up with the outer edges of the outermost
    // lanes, 66 + 6.
    scenery.Add(Road(Smoothed({{-72, 0, -31}, {72, 0, -31}}, 4), {.width = 12}));
    // Behind the car at the start: the arrow shows where.
    SceneObject& trailer = TrailerTemplate().Instantiate(kStart + Vec3{0, 0.1f, -12});
    // The arrow is added to the trailer itself and not to the scenery, so it stays above it when
    // it is towed.
    AddPointer(trailer, kUp * 4.f, kYellow);
    scenery.Add(Ramp({5, 2.2f, 12}, kYellow), {{-40, 0, -75}, -90});
    scenery.Add(TableTop({12, 2.5f, 12}, 8, kBlue), {{55, 0, -70}, 90});
    scenery.AddAll(Barrel(kRed), Within({{-72, 0, -75}, 90}, Pyramid(4, {0.9f, 1.2f})));
    for (const float x : {-94.f, 94.f}) {
        scenery.AddMixed({Container(kRed), Container(kBlue), Container(kYellow)}, Row(9, {x, 0, -60}, {x, 0, 30}, 90));
        scenery.AddAll(Floodlight(20), Row(3, {x * 1.1f, 0, -80}, {x * 1.1f, 0, 90}, Sign(x) * 90));
    }
}

/// The laboratory closes the far end: a vaulted hall between office wings.
void AddLaboratory(const Scenery& scenery) {
    Outline vault;
    // A unit half circle stretched to 42 on either side and 16 high, resting on the hall's roof at
    // 18. The crown is at about 34.
    for (const Vec3& point : Arc({}, 1, -90, 90, 12)) vault.emplace_back(point.x * 42, 18 + point.z * 16);
    PropBuilder hall;
    hall.Of(Surface::Concrete, Color::Hex(0xE9ECF1)).SolidBox({0, 9, 0}, {82, 18, 40});
    hall.Of(Surface::Plain, kBlue).Extrude(vault, 43);
    hall.Of(Surface::Hazard).Box({0, 17.6f, 0}, {84.4f, 1.4f, 43.4f});
    for (const float x : {-27.f, 0.f, 27.f}) hall.Of(Surface::Metal, tint::kSteel).Box({x, 6, -20}, {18, 12, 0.6f});
    // The vault reaches 21.5 forward of the hall's middle, so letters at -22 stand just clear of
    // its face.
    AddLettering(scenery.Add(hall.Finish("Hall"), {{0, 0, 138}}), Localized("sign_laboratory"), {{0, 24.5f, -22}},
                 {60, 11});
    scenery.AddAll(Building({44, 13, 18}, Color::Hex(0xD9DEE6)), Row(2, {-68, 0, 130}, {68, 0, 130}));
    scenery.AddAll(Chimney(72), Row(3, {70, 0, 175}, {110, 0, 165}));
    scenery.AddAll(Building({26, 26, 20}, Color::Hex(0xC98F6B)), Row(2, {-85, 0, 180}, {-140, 0, 60}));
}

void AddGrounds(const Scenery& scenery) {
    scenery.Add(Ground({224, 232}, {Surface::Concrete, Color::Hex(0xA9ADB2)}));
    for (const Place& side : Ring(4, 1)) {
        // Each strip's inner edge is at 241 - 130 = 111, tucked under the concrete, which reaches
        // at least 112. Strips overlap at the corners, so the height also depends on the yaw: a
        // quarter turn shifts it by 0.045, and no two lie in the same plane.
        scenery.Add(Ground({740, 260}, soil::kGrass), {Polar(side.yaw, 241, -0.1f - side.yaw / 2000), side.yaw});
    }
    // The first point is repeated at the end to close the loop. The visible wall and the unseen
    // one follow the same line.
    const Path fence{{-110, 0, -114}, {-110, 0, 114}, {110, 0, 114}, {110, 0, -114}, {-110, 0, -114}};
    scenery.Add(Wall(fence, 3, 1, Surface::Concrete, Color::Hex(0x8FA3BF)));
    scenery.Add(UnseenWall(fence));
    scenery.Add(Horizon({.radius = 280, .height = 70, .foot = tint::kGrass, .peak = Color::Hex(0x4F8A5A)}));
    // Keeps the trees clear of the fenced ground and of the buildings behind and beside it.
    const auto outside = [](const Vec3& at) { return std::abs(at.x) > 155 || at.z < -122 || at.z > 195; };
    scenery.AddMixed(
        {PineTree(Color::Hex(0x2F7A4A)), LeafTree(Color::Hex(0xE0A030))},
        Scatter({.count = 110, .size = {440, 460}, .spacing = 12, .scales = {1.3f, 2.2f}, .where = outside}));
}

}  // namespace

void BuildCrash(Scene& scene) {
    SetSky(Sky::Noon, 800).sky.cloudCover = 0.6f;
    const Scenery scenery{scene};
    AddGrounds(scenery);
    AddLaboratory(scenery);
    AddYard(scenery);
    AddTests(scenery);
    AddHint(scenery.Loose(), kStart + kForward * 16.f, "hint_trailer");
    AddDriveAlone(scene, kStart, "brief_crash");
}

}  // namespace content
