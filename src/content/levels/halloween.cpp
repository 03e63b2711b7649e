/*
 * Builds a round graveyard at night, with a giant pumpkin in the middle, four avenues and a ring
 * walk. BuildHalloween tints the sky, places the scenery, then the pumpkins, shields, ghost train
 * and portals, and then calls AddLevel, whose result the panels need. Most places are measured
 * from the yard's centre, so the radii at the top keep roads, gates, lamps and trees in step.
 */
#include "content/effects/battle_effects.h"
#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/halloween/graveyard.h"
#include "content/props/halloween/portals.h"
#include "content/props/halloween/power_ups.h"
#include "content/props/halloween/pumpkins.h"
#include "content/props/landscape.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/screens/level/halloween_panels.h"
#include "content/sounds/event_sounds.h"
#include "game/event_scenes/halloween/portal.h"
#include "game/framework/core/endless_rotation.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// A round yard. Four avenues lead from the king pumpkin to the gates, and a walk rings it halfway out.
constexpr float kRadius = 130;
constexpr float kWalk = 66;
constexpr float kGates = 112;
constexpr float kKingRadius = 10;
constexpr float kMinutes = 3;
/// m/s. A touch of the lorry is the end, so the hearse must be able to leave it behind, and a new driver who heads
/// for the arrow must reach the pumpkins before the hunters reach the hearse.
constexpr float kHunterSpeed = 4.5f;

constexpr Color kOrange = Color::Hex(0xFF8A24);
constexpr Color kBark = Color::Hex(0x3A3048);

// Distance to the nearest centre line: the x and z axes for the avenues, or the circle of the
// walk. For (10, 0, 40) that is the least of 10, 40 and 24.8, so 10. The axes count at any
// distance, also beyond the gates, and the small ring round the king is left out.
float DistanceToPaths(const Vec3& point) {
    return std::min({std::abs(point.x), std::abs(point.z), std::abs(Length(point) - kWalk)});
}

// The square to scatter in is just large enough for the outer circle, and the test cuts it down to
// the ring between `from` and `to`. An `offPaths` of 0 refuses nothing, as a distance is never
// negative.
Places Around(int count, float from, float to, float spacing, int seed, float offPaths = 0) {
    const auto where = [=](const Vec3& at) {
        return Length(at) > from && Length(at) < to && DistanceToPaths(at) >= offPaths;
    };
    return Scatter({.count = count,
                    .size = Vec2{2 * to},
                    .spacing = spacing,
                    .scales = {1.3f, 2.4f},
                    .seed = seed,
                    .where = where});
}

void AddGrounds(const Scenery& scenery) {
    SceneObject& ground = scenery.Add(Ground(Vec2{460}, {Surface::Grass, Color::Hex(0x5E9A7C), GroundType::Ground}));
    AddAmbience(ground, EventSounds::Get().night, 0.4f);
    const RoadSettings path{.width = 11, .soil = {Surface::Bricks, Color::Hex(0xB0A0BC)}, .lines = false};
    scenery.Add(Road(Arc({}, kWalk, 0, 360, 48), path));
    scenery.Add(Road(Arc({}, kKingRadius + 8, 0, 360, 24), path));
    // The avenues overlap the edges of the ring roads slightly, so that no gap shows. The ring
    // round the king reaches 18 + 5.5 = 23.5 and this starts at 23.3; the walk begins at 60.5 and
    // this ends at 60.6.
    scenery.AddAll(Road({kForward * (kKingRadius + 13.3f), kForward * (kWalk - 5.4f)}, path), Ring(4, 0));
    scenery.AddAll(Road({kForward * (kWalk + 5.4f), kForward * kGates}, path), Ring(4, 0));

    const Places lamps = Ring(16, kWalk + 6.5f, 11.25f);
    scenery.AddAll(Lantern(Color::Hex(0xFFD070)), lamps);
    scenery.AddAll(LightPool(9, kOrange), Ring(16, kWalk + 4, 11.25f));

    constexpr int kStretches = 48;
    // The side of a 48-sided polygon drawn round the circle: 260 * tan(3.75 degrees), about 17.04,
    // so that neighbouring railings meet at the corners.
    const Prop railings = Railings(2 * kRadius * std::tan(kPi / kStretches));
    for (const Place& place : Ring(kStretches, kRadius)) {
        scenery.Add(railings, place).SetLayer(Vantor::Halloween::PortalTrain::kWallLayer);
    }
}

void AddGraves(const Scenery& scenery) {
    const std::vector<Prop> stones = Headstones();
    // Runs on over all rows and plots instead of starting anew, so the stone shapes keep taking
    // turns across the 96 graves.
    size_t kind = 0;
    for (const Places& plots : {Ring(4, 44, 45), Ring(8, 100, 22.5f)}) {
        for (const Place& plot : plots) {
            for (const float z : {-3.5f, 3.5f}) {
                for (const Place& grave : Within(plot, Row(4, {-6, 0, z}, {6, 0, z}))) {
                    scenery.Add(stones[kind++ % stones.size()], grave).SetLayer(kVehicleLayer);
                }
            }
        }
    }
    scenery.AddAll(Crypt(), Ring(4, kRadius - 5, 45));
    scenery.AddAll(LightPool(11, Color::Hex(0x4CE85A)), Ring(4, kRadius - 11, 45));
}

void AddKingPumpkin(const Scenery& scenery) {
    const Prop king = JackOLantern(kKingRadius, Color::Hex(0xF06A10), Color::Hex(0xFFE860), 3);
    SceneObject& object = scenery.Add(king, {kUp * kKingRadius * 0.68f});
    PropBuilder bed;
    bed.Of(Surface::Rock, Color::Hex(0x8C84A8)).Cylinder({}, kUp * 1.8f, kKingRadius, 16);
    scenery.Add(bed.Finish("Plinth", {.solid = Solid::Hull}));
    scenery.Add(LightPool(kKingRadius * 3, kOrange));
    AddProp(scenery.Loose(), Bats(13), {object.Position() + kUp * 14.f}).Add<EndlessRotation>().speed = {0, 0.7f, 0};
}

void AddBeyond(const Scenery& scenery) {
    const std::vector<Prop> trees{DeadTree(kBark, 1), DeadTree(kBark, 2), DeadTree(kBark, 3)};
    scenery.AddMixed(trees, Around(130, kRadius + 5, kRadius + 50, 9, 4));
    scenery.AddMixed(trees, Around(14, kRadius - 14, kRadius - 4, 30, 5, 16));
    scenery.Add(Horizon(
        {.radius = 185, .depth = 110, .height = 46, .foot = Color::Hex(0x3A5060), .peak = Color::Hex(0x38305C)}));
    scenery.Add(Chapel(), {Polar(14, kRadius + 26), 14, 0.9f});
    AddProp(scenery.Loose(), Moon(44), {Polar(25, 520, 88), 25});

    SceneObject& haunt = scenery.Loose().AddChild("Ghosts");
    // Only the parent turns; its seven children are carried round with it on their circle of 88.
    haunt.Add<EndlessRotation>().speed = {0, 0.04f, 0};
    const Prop ghost = Ghost();
    for (const Place& place : Ring(7, 88, 10, 11)) AddProp(haunt, ghost, {place.position, place.yaw - 50, 1.5f});
}

// Keeps the order of the groups, on which the ghost train depends: its first place is the first of
// the first group.
std::vector<Vec3> Joined(const std::vector<Places>& groups) {
    std::vector<Vec3> all;
    for (const Places& group : groups) std::ranges::copy(Positions(group), std::back_inserter(all));
    return all;
}

}  // namespace

void BuildHalloween(Scene& scene) {
    Environment& night = SetSky(Sky::Night, 480);
    night.skyLight = Color::Hex(0x6E70A8);
    // Fog and horizon share one colour, so that what fades in the distance blends into the sky.
    night.sky.horizon = night.fog.color = Color::Hex(0x452E70);

    const Scenery scenery{scene};
    AddGrounds(scenery);
    AddGraves(scenery);
    AddKingPumpkin(scenery);
    AddBeyond(scenery);

    AddPumpkins(scene, Joined({Ring(8, 32, 22.5f), Ring(8, kWalk), Ring(8, 84, 10), Ring(4, 96, 45)}));
    AddChainPumpkins(scene, Positions(Ring(4, 46)));
    AddShields(scene, Joined({Ring(4, 84, 35), Ring(4, 24, 45)}));
    // The first, where the portal opens when the camera sees none, is in the open. All leave the train's tail inside.
    AddGhostTrain(scene, Joined({Ring(6, 52, 15), Ring(8, 92, 22.5f)}));
    // Ring gives the gates in order of angle, so 0 and 2, and 1 and 3, lie opposite each other and
    // form the two pairs.
    const Places gates = Turned(Ring(4, kGates), 180);
    AddPlayerPortals(scene, scenery,
                     {{gates[0], gates[2], Color::Hex(0xC060FF)}, {gates[1], gates[3], Color::Hex(0xFF9A3C)}});

    // No modes are named, since AddMode throws for Halloween's; having twelve spawn points means
    // that bots are added.
    const Level level = AddLevel(scene, {.spawns = Joined({Ring(4, 112, 55), Ring(8, kWalk, 22.5f)}),
                                         .heals = Positions(Ring(4, 56, 60)),
                                         .botSpeed = kHunterSpeed,
                                         .pools = PumpkinEffectPools()});
    AddHalloweenPanels(level, kMinutes);
}

}  // namespace content
