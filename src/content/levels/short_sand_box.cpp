/*
 * Builds a fenced park with a ring road, a railway across the middle and rides on both sides of
 * it. AddPark lays the ground, roads, rails, fences and scenery, and AddRides then places what can
 * be driven on or knocked about, using the Hud from AddDriveAlone for the catapults. The two share
 * no objects, but they do share the layout constants: kRailway and kHalf position the tracks,
 * fences, tunnels and the leap, so a change to either moves several things at once.
 */
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/clutter.h"
#include "content/props/funfair.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stunts/breakables.h"
#include "content/props/stunts/railway.h"
#include "content/props/stunts/rides.h"
#include "content/props/stunts/zones.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/goals/level_goals.h"

// A stunt park, cut in two by a railway. Catapults and ramps throw cars across it.
namespace content {

using namespace engine;

namespace {

constexpr Color kRed = Color::Hex(0xE5483C), kBlue = Color::Hex(0x2F7FD0), kYellow = Color::Hex(0xFFC933);
constexpr float kHalf = 135;
constexpr float kRailway = 20;
constexpr Vec3 kStart{0, 0, -105};

// A closed loop, smoothed on the first call and kept, as the tree test in AddPark asks for it
// again for many candidate places.
const Path& RingRoad() {
    static const Path road = Smoothed({{0, 0, -118},
                                       {-75, 0, -112},
                                       {-104, 0, -70},
                                       {-104, 0, 0},
                                       {-104, 0, 60},
                                       {-75, 0, 105},
                                       {0, 0, 112},
                                       {75, 0, 105},
                                       {104, 0, 60},
                                       {104, 0, 0},
                                       {104, 0, -70},
                                       {75, 0, -112}},
                                      5, true);
    return road;
}

/// Two piers with a ferry between them, which slides a little way under each.
void AddFerry(const Scenery& scenery, float x) {
    constexpr float kHeight = 4;
    PropBuilder pier;
    // The deck is centred 0.04 below kHeight and is 0.08 thick, so its top is flush with the
    // ramp's at 4 and its underside is at 3.92.
    pier.Of(Surface::Planks, tint::kWood).SolidBox({0, kHeight - 0.04f, 5}, {10, 0.08f, 10});
    // Four legs at a radius of 7.2, starting from 45 degrees, land about 5.1 out in x and z, at
    // the corners of the 10 by 10 deck.
    for (const Place& leg : Within({{0, 0, 5}}, Ring(4, 7.2f, 45)))
        pier.Of(Surface::Plain, kBlue).SolidBox(WithY(leg.position, 2.6f), {0.6f, 5.2f, 0.6f});
    // The second end is turned by 180 degrees, so the same local offsets build it facing the
    // first. The decks cover z from -84 to -74 and from -32 to -22, which leaves 42 of open space
    // between them.
    for (const Place& end : {Place{{x, 0, -104}}, Place{{x, 0, -2}, 180}}) {
        scenery.Add(Ramp({10, kHeight, 20}, kBlue, 0), end);
        scenery.Add(pier.Finish("Pier"), {end.Point(kForward * 20.f), end.yaw});
    }
    // The platform is 18 long, so its stops at -73 and -33 put it 8 under each deck. Its height of
    // 3.91 lies just below the underside at 3.92; raising it would make the two collide.
    AddMovingPlatform(scenery, {x, kHeight - 0.09f, -73}, {x, kHeight - 0.09f, -33}, {9, 18}, 3);
    AddHint(scenery.Loose(), {x, kHeight, -66}, "hint_ferry");
}

void AddRides(const Scenery& scenery, const Hud& hud) {
    AddCatapults(scenery, hud, {{{0, 0, 76}}, {{-24, 0, -50}, 180}});
    AddSign(scenery, {{-13, 0, 72}}, Localized("sign_catapult"), kRed, 8);
    AddFloatingCrates(scenery, {{0, 0, -45}}, 5);
    AddFloatingCrates(scenery, {{-24, 0, 56}}, 6);
    AddBreakableWall(scenery, {{26, 0, 60}}, 8, 5, kYellow);
    AddFerry(scenery, 62);

    // A leap over the trains.
    scenery.Add(Ramp({10, 6, 26}, kRed), {{-56, 0, kRailway - 40}});
    // Turned to face the take-off. That ramp ends at z = -20 + 26 = 6, and this one begins at 76 -
    // 36 = 40, so the jump spans 34 with the rails at 20. The landing edge is 1 lower than the
    // take-off.
    scenery.Add(Ramp({16, 5, 36}, kRed, 0.2f), {{-56, 0, kRailway + 56}, 180});
    scenery.Add(TableTop({10, 2.4f, 11}, 8, kYellow), {{24, 0, -50}});
    scenery.Add(TableTop({12, 3, 14}, 10, kBlue), {{64, 0, 66}});
    for (const Place& place : Row(3, {-78, 0, -60}, {-62, 0, -84})) {
        SceneObject& ball = scenery.Add(Ball(1.6f, kRed), place);
        // The pointer hangs from a child set 1.6 up, the same number the ball is built with, and
        // not from the ball's own origin.
        AddPointer(ball.AddChild("Middle", kUp * 1.6f), kUp * 2.2f, kYellow).Add<game::LockPosition>();
    }
}

void AddPark(const Scenery& scenery) {
    scenery.Add(Ground({700, 700}, soil::kGrass));
    scenery.Add(Horizon({.radius = 270, .height = 75, .peak = Color::Hex(0x7DB86A), .roughness = 0.2f}));
    // Raised by 0.02, so that the road does not share a plane with the grass.
    scenery.Add(Road(RingRoad(), {.thickness = 0.02f}), {kUp * 0.02f});
    scenery.Add(Road(Smoothed({{0, 0.02f, -113}, {0, 0.02f, 68}}, 5), {.width = 12, .thickness = 0.02f}));
    AddRailway(scenery, {0, 0, kRailway}, kHalf, {-104, 0, 104});
    // One exit serves both tunnels: whatever enters either zone comes back just above the start.
    SceneObject& exit = scenery.Loose().AddChild("TunnelExit", kStart + kUp);
    // Two places on opposite sides, 141 from the middle of the line, just past the fences at 135.
    for (const Place& tunnel : Within({{0, 6, kRailway}}, Ring(2, kHalf + 6, 90)))
        AddZone(scenery.Loose(), "Tunnel", tunnel, {30, 11, 6}).Add<game::RespawnZone>().RespawnPoint = exit;
    for (const float side : {-1.f, 1.f}) {
        // Side -1 gives a fence from 8 to -135 and side 1 one from 32 to 135. The gap of 24 round
        // the rails lets trains out at both ends, and the tunnel zones, 30 wide, are broader than
        // it.
        const float near = kRailway + side * 12, far = side * kHalf;
        const Path fence = Smoothed({{-kHalf, 0, near},
                                     {-kHalf, 0, far * 0.8f},
                                     {-kHalf * 0.8f, 0, far},
                                     {kHalf * 0.8f, 0, far},
                                     {kHalf, 0, far * 0.8f},
                                     {kHalf, 0, near}},
                                    9);
        scenery.Add(Barrier(fence, kWhite, kBlue));
        // Follows the same path as the barrier, so that a car thrown above it is still held in.
        scenery.Add(UnseenWall(fence));
    }

    scenery.Add(RollerCoaster(), {{0, 0, 158}});
    scenery.AddMixed({Marquee(9, kRed), Marquee(9, kBlue)},
                     {{{-128, 0, 160}, 0, 1.8f}, {{130, 0, 160}, 0, 1.8f}, {{38, 0, -92}}, {{-42, 0, -92}}});
    for (const float x : {-8.f, 8.f})
        scenery.AddMixed({Flag(kRed), Flag(kYellow), Flag(kBlue)}, Row(6, {x, 0, -92}, {x, 0, -8}));
    // Trees keep outside a square of 116 that holds the rides, 10 off the ring road, 32 off the
    // rails and out of the fair behind the far fence. Without the railway test they would stand on
    // the line beyond the tunnels.
    const auto offTheRides = [](const Vec3& at) {
        const bool atTheFair = at.z > 140 && at.z < 200 && std::abs(at.x) < 150;
        return std::max(std::abs(at.x), std::abs(at.z)) > 116 && DistanceToPath(RingRoad(), at) > 10 &&
               std::abs(at.z - kRailway) > 32 && !atTheFair;
    };
    scenery.AddMixed(
        {LeafTree(Color::Hex(0x58A83C)), LeafTree(Color::Hex(0xF5A3C7), 2), PineTree(Color::Hex(0x2F8A52))},
        Scatter({.count = 150, .size = {420, 440}, .spacing = 12, .scales = {1.1f, 2}, .where = offTheRides}));
}

}  // namespace

void BuildShortSandBox(Scene& scene) {
    SetSky(Sky::Noon, 850);
    const Scenery scenery{scene};
    AddPark(scenery);
    // AddDriveAlone is evaluated first, as its Hud is an argument of AddRides.
    AddRides(scenery, AddDriveAlone(scene, kStart, "brief_park"));
}

}  // namespace content
