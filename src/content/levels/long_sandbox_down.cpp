/*
 * Builds a timed descent from one table of terraces: kTerraces gives the sideways offset, the
 * height and the obstacle, and Middle and RoadAt turn it into positions. The road, the fences, the
 * safety nets, the canyon floor and the scattered props take their places from RoadAt, so moving a
 * terrace in the table moves them along with it. AddViaduct calls AddStage for each terrace but
 * the last, and a stage covers its terrace and the slope below. AddDriveAlone supplies the Hud
 * that the finish and the time limit need, so it runs before both.
 */
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/clutter.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stunts/breakables.h"
#include "content/props/stunts/crash_rigs.h"
#include "content/props/stunts/desert.h"
#include "content/props/stunts/zones.h"
#include "game/event_scenes/goals/level_goals.h"
#include "game/event_scenes/goals/timer.h"

// A viaduct down a canyon at sunset: fenced slopes, and between them open terraces with an obstacle on each.
namespace content {

using namespace engine;

namespace {

constexpr Color kRock = Color::Hex(0xB4664A), kTeal = Color::Hex(0x1FB5A8);
constexpr float kWidth = 18;
constexpr float kTerraceLength = 60, kSlopeLength = 150;
constexpr float kTimeLimit = 90;

/// Each is given the middle of its terrace.
using Obstacle = void (*)(const Scenery&, const Vec3&);

void AddWalls(const Scenery& scenery, const Vec3& middle) {
    for (const float z : {-12.f, 12.f}) AddBreakableWall(scenery, {middle + kForward * z}, 11, 4);
}

void AddHammers(const Scenery& scenery, const Vec3& middle) {
    for (const float side : {-1.f, 1.f}) AddHammer(scenery, {middle + kForward * side * 14.f}, side * 55);
}

void AddSweepers(const Scenery& scenery, const Vec3& middle) {
    // Multiplying the whole offset by side puts the two at diagonal corners, (7.5, 14) and (-7.5,
    // -14) in x and z, and their last argument takes opposite signs too.
    for (const float side : {-1.f, 1.f}) AddSweeper(scenery, {middle + Vec3{7.5f, 0, 14} * side}, 7.5f, side * 60);
}

/// Boulders on a shelf over the road, which gives way as a car comes near.
void AddRockfall(const Scenery& scenery, const Vec3& middle) {
    constexpr float kHeight = 11;
    PropBuilder posts, shelf;
    for (const float x : {-9.5f, 9.5f}) posts.Of(Surface::Planks, tint::kWood).SolidBox({x, 6, 0}, {1, 14, 6});
    scenery.Add(posts.Finish("ShelfPosts"), {middle});
    // The box is centred 0.2 below kHeight and is 0.4 thick, so its top lies at exactly 11, the
    // level that the boulders are placed from.
    shelf.Of(Surface::Planks, tint::kWood).SolidBox(kUp * (kHeight - 0.2f), {kWidth, 0.4f, 6});
    // The terrace begins 30 before its middle, so a zone 65 before it lies on the slope above, 35
    // short of the terrace. The boulders are thus set off ahead of the car.
    SceneObject& trap = AddZone(scenery.Loose(), "Rockfall", {middle + Vec3{0, 10, -65}}, {kWidth + 6, 24, 6});
    trap.Add<game::DestroyTrigger>();
    // The shelf is a child of the trap, so its place is relative to it: middle minus the trap's
    // position is (0, -10, 65), which brings it back over the terrace.
    AddProp(trap, shelf.Finish("Shelf"), {middle - trap.Position()});
    Prop boulder = Rock(Vec3{2.8f}, kRock);
    boulder.traits.mass = 220;
    scenery.AddAll(boulder, Within({middle + kUp * (kHeight + 0.8f)}, Row(4, {-6.5f, 0, 0}, {6.5f, 0, 0})));
}

void AddKicker(const Scenery& scenery, const Vec3& middle) {
    scenery.Add(Ramp({8, 1.4f, 14}, kTeal), {middle + Vec3{0, 0, -22}});
    AddFloatingCrates(scenery, {middle + kForward * 16.f}, 6);
}

struct Terrace {
    float x, height;
    Obstacle obstacle;
};

// A null obstacle marks a plain terrace, and AddStage fences such a terrace along its whole
// length. Neighbours may differ in x, in which case the slope between them bends.
constexpr Terrace kTerraces[]{
    {0, 140, nullptr},      {0, 118, AddWalls}, {24, 95, AddHammers}, {0, 72, AddRockfall},
    {-24, 49, AddSweepers}, {0, 24, AddKicker}, {0, 0.05f, nullptr},
};
constexpr int kLast = std::size(kTerraces) - 1;

// Terraces repeat every 60 + 150 = 210 along z, so terrace 2 has its middle at (24, 95, 420).
Vec3 Middle(int terrace) {
    return {kTerraces[terrace].x, kTerraces[terrace].height, terrace * (kTerraceLength + kSlopeLength)};
}

/// The middle of the road.
Vec3 RoadAt(float z) {
    // Picks the terrace above z, clamped so that above + 1 stays within the table. The share is 0
    // on the upper terrace and 1 on the lower, which keeps both flat. At z = 300, above is 1 and
    // the slope is (300 - 210 - 30) / 150 = 0.4 done; smoothed to 0.352, that gives a height of
    // about 109.9 and an x of about 8.4.
    const int above = std::clamp(FloorToInt(z / Middle(1).z), 0, kLast - 1);
    const float share = SmoothStep(0, 1, (z - Middle(above).z - kTerraceLength / 2) / kSlopeLength);
    return {Vec2{Lerp(Middle(above), Middle(above + 1), share)}, z};
}

Path Stretch(float from, float to) {
    Path path;
    // The end point is included when to - from is a multiple of 5; otherwise the path stops short
    // of it.
    for (float z = from; z <= to; z += 5) path.push_back(RoadAt(z));
    return path;
}

/// Catches what falls off between two points of the road.
void AddSafetyNet(const Scenery& scenery, const Vec3& from, const Vec3& to, const Vec3& respawn) {
    // Dropping x leaves the net pitched along the slope but not turned sideways. Its width of 400
    // covers the bends instead.
    const Vec3 along = (to - from) * Vec3{0, 1, 1};
    SceneObject& net =
        AddZone(scenery.Loose(), "SafetyNet", {(from + to) / 2.f - kUp * 11.f}, {400, 6, Length(along) + 4});
    net.SetRotation(LookRotation(along));
    net.Add<game::RespawnZone>().RespawnPoint = scenery.Loose().AddChild("RespawnPoint", respawn + kUp * 1.5f);
}

void AddStage(const Scenery& scenery, int terrace) {
    // For terrace 1 these are 210, 240 and 390. The foot is also where the next terrace begins, at
    // 420 - 30, so the stages join without a gap.
    const float z = Middle(terrace).z, brink = z + kTerraceLength / 2, foot = brink + kSlopeLength;
    const Obstacle obstacle = kTerraces[terrace].obstacle;
    if (obstacle) obstacle(scenery, Middle(terrace));

    // With an obstacle the terrace stays open and the fence starts at the brink. The last stage
    // carries its fence on to 1230 + 130 = 1360, the end of the road that AddViaduct lays.
    const Path fenced = Stretch(obstacle ? brink : z - 30, terrace + 1 == kLast ? foot + 130 : foot);
    for (const float side : {-1.f, 1.f}) {
        scenery.Add(Barrier(Positions(Along(fenced, 7.5f, side * (kWidth / 2 - 0.4f))), kWhite, kTeal));
        scenery.AddAll(StreetLamp(), Turned(Along(fenced, 48, side * (kWidth / 2 - 0.3f)), -90 * side));
    }
    // A car that falls at an obstacle comes back 60 before its middle, on the fenced slope above,
    // with 30 left to the terrace. A terrace without an obstacle returns it to the middle.
    const Vec3 respawn = RoadAt(obstacle ? z - 60 : z);
    AddSafetyNet(scenery, RoadAt(z - kTerraceLength / 2), RoadAt(brink), respawn);
    AddSafetyNet(scenery, RoadAt(brink), RoadAt(foot), RoadAt(brink + 10));
}

void AddViaduct(const Scenery& scenery) {
    const Path road = Stretch(-30, Middle(kLast).z + 100);
    scenery.Add(Road(road, {.width = kWidth, .thickness = 2}));
    for (const Vec3& end : {road.front(), road.back()})
        scenery.Add(Barrier({end - kRight * kWidth / 2.f, end + kRight * kWidth / 2.f}, kTeal));
    PropBuilder pier;
    pier.Of(Surface::Plain, tint::kConcrete)
        .Extrude({{-8, -2}, {8, -2}, {2.5f, -8}, {4, -70}, {-4, -70}, {-2.5f, -8}}, 3);
    scenery.AddAll(pier.Finish("Pier", {.castsShadow = false}), Along(road, 42));
    // Stops before kLast because a stage reaches down to the next terrace, and the last one has
    // none below it.
    for (int terrace = 0; terrace < kLast; ++terrace) AddStage(scenery, terrace);
    AddGate(scenery, {Middle(0) + kForward * 22.f}, Localized("gate_start"), kTeal, kWidth - 2);
}

float CanyonHeight(const Vec3& at) {
    // The floor follows 45 below the road but never sinks under -0.3. At the start it is 140 - 45
    // - 0.3 = 94.7, while at the last terrace the road at 0.05 lies almost on the ground.
    const float floor = std::max(RoadAt(at.z).y - 45, 0.f) - 0.3f;
    // Zero along the road and growing past z = -40 and z = 1410, so that the cliffs close round
    // both ends of the canyon.
    const float beyondEnds = std::max({0.f, -at.z - 40, at.z - Middle(kLast).z - 150});
    const float outward = std::hypot(at.x, beyondEnds) + Swell(at, 70) * 50;
    // Two steps, of 42 and 48, each climb over a distance of 25, starting at 95 and at 150. The
    // shelf between them is level but for the swell.
    const float cliffs = SmoothStep(0, 42, (outward - 95) / 25) + SmoothStep(0, 48, (outward - 150) / 25);
    return floor + cliffs * (0.8f + 0.5f * Swell(at, 200, 2));
}

void AddCanyon(const Scenery& scenery) {
    // Ground under 24 degrees takes soil 0. Steeper ground is striped by height: the lowest 12 of
    // each 34 take soil 2 and the rest soil 1, so a height of 70 gives 2 and a height of 50 gives
    // 1.
    const Land land{
        scenery,
        {.centre = kForward * 680.f,
         .size = 1760,
         .cell = 11,
         .height = CanyonHeight,
         .soils = {{Surface::Sand, Color::Hex(0xE8A868), game::GroundType::Desert},
                   {Surface::Rock, kRock, game::GroundType::Gravel},
                   {Surface::Rock, Color::Hex(0xD09070), game::GroundType::Gravel}},
         .soilAt = [](const Vec3& at, float slope) { return slope < 24 ? 0 : 1 + (Repeat(at.y, 34) < 12); }}};
    // Measured from the road's own x at that z, so the cleared strip bends with the road.
    const auto aside = [](float metres) {
        return [=](const Vec3& at) { return std::abs(at.x - RoadAt(at.z).x) > metres; };
    };
    scenery.AddMixed({Mesa(kRock, 1), Mesa(kRock, 2), Mesa(kRock, 3)}, land.OnAll(Scatter({.count = 18,
                                                                                           .centre = kForward * 780.f,
                                                                                           .size = {420, 1600},
                                                                                           .spacing = 110,
                                                                                           .scales = {0.6f, 1},
                                                                                           .where = aside(85)})));
    scenery.AddMixed({Cactus(), Rock({5, 4, 4}, kRock)}, land.OnAll(Scatter({.count = 200,
                                                                             .centre = kForward * 760.f,
                                                                             .size = {150, 1400},
                                                                             .spacing = 12,
                                                                             .scales = {1, 1.8f},
                                                                             .where = aside(14)})));
}

void AddTimeLimit(Scene& scene, const Hud& hud) {
    auto& timer = scene.Add("TimeLimit").Add<game::Timer>();
    timer.time = kTimeLimit;
    timer.timerText = hud.timer;
    timer.GameOverPanel = AddLosePanel(hud, "lost_time");
    timer.HUDPanel = hud.play;
    hud.timer.Object().Parent()->SetActive(true);
}

}  // namespace

void BuildLongSandboxDown(Scene& scene) {
    SetSky(Sky::Sunset, 800).sun.elevation = 32;
    const Scenery scenery{scene};
    AddCanyon(scenery);
    AddViaduct(scenery);

    const Hud hud = AddDriveAlone(scene, Middle(0), "brief_descent");
    AddFinish(scenery, hud, {Middle(kLast)}, kWidth, {200, 40, 6});
    AddTimeLimit(scene, hud);
}

}  // namespace content
