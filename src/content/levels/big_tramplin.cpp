/*
 * Lays out a jump run, its landing island and the scenery of the lake. InRun computes the centre
 * line of the run once, and AddJump hands it to the road, trestle, barriers, flags and distance
 * marks, so that they follow any change of shape. AddIslands places the target and the islets by
 * fixed positions. BuildBigTramplin adds lake and horizon, then these parts, and finally the start
 * and the finish, which needs the Hud that the start returns.
 */
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/structures.h"
#include "content/props/stunts/lake.h"
#include "content/props/stunts/sky_lift.h"
#include "content/props/stunts/zones.h"

// A ski jump for cars, in the middle of a mountain lake. A slow car needs nitro to reach the island.
namespace content {

using namespace engine;

namespace {

constexpr Color kOrange = Color::Hex(0xFF7A26), kPine = Color::Hex(0x2C7A52);
constexpr float kWidth = 16;
// The first point of the run; the rear barrier, the gate and the car's start are measured from it.
constexpr Vec3 kTower{0, 104, -330};
constexpr Vec3 kIsland{0, 0, 252};
constexpr float kIslandRadius = 75;

// Walks forward in steps of 3 m and turns the pitch a little before each. Pitch carries over from
// stretch to stretch, so the road has no kinks. Positive values go down and negative ones up,
// which makes the last two stretches the take-off.
Path InRun() {
    struct Stretch {
        int metres;
        float endPitch;
    };
    constexpr float kStep = 3;
    // Lengths must be multiples of the step, or a stretch would take one step too many and turn
    // past its end pitch. These add up to 333 m, or 111 steps.
    constexpr Stretch kStretches[]{{36, 0}, {54, 32}, {66, 32}, {165, -24}, {12, -24}};
    Path path{kTower};
    for (float pitch = 0; const Stretch& stretch : kStretches) {
        // Degrees per step: the third bend goes from 32 to -24 over 165 m, which is -56 * 3 / 165,
        // about -1.02.
        const float bend = (stretch.endPitch - pitch) * kStep / stretch.metres;
        for (float run = 0; run < stretch.metres; run += kStep)
            path.push_back(path.back() + Euler(pitch += bend, 0, 0) * kForward * kStep);
    }
    return path;
}

// Builds the legs of one side and lets MirrorX make the other, which fits only because the run
// stays at x = 0.
Prop Trestle(const Path& path) {
    PropBuilder trestle;
    trestle.Of(Surface::Plain, kOrange);
    Vec3 last;
    for (const Place& bent : Along(path, 24, kWidth / 2 - 1)) {
        // The leg leans outward by a tenth of its height: a top 50 m up has its foot 5 m further
        // out, on the lake bed.
        const Vec3 top = bent.position - kUp, foot{top.x + top.y * 0.1f, -kLakeDepth, top.z};
        trestle.Beam(foot, top, {1.4f, 1.4f});
        // Gives braces at 0.4, 0.68 and 0.96 of the height. Each goes down to the opposite leg,
        // 0.28 lower, by flipping x; the mirror image turns them into crosses.
        for (float share = 0.4f; share < 1; share += 0.28f) {
            const Vec3 joint = Lerp(foot, top, share);
            trestle.Beam(joint, Lerp(foot, top, share - 0.28f) * Vec3{-1, 1, 1}, {0.6f, 0.6f});
        }
        // Ties the bents together lengthwise, from the top of the one before to just over halfway
        // up this leg.
        if (last != Vec3{}) trestle.Beam(last, Lerp(foot, top, 0.55f), {0.7f, 0.7f});
        last = top;
    }
    // Copies what has been added so far, so it has to come after the last beam.
    trestle.MirrorX();
    return trestle.Finish("Trestle", {.castsShadow = false});
}

void AddJump(const Scenery& scenery) {
    const Path run = InRun();
    scenery.Add(Road(run, {.width = kWidth, .thickness = 1.5f, .kerbs = true}));
    scenery.Add(Trestle(run));
    for (const float side : {-kWidth / 2, kWidth / 2}) {
        scenery.Add(Barrier(Positions(Along(run, 6, side)), kWhite, kOrange));
        // The factor puts the flags at 8.4 m from the middle, just outside the barriers at 8 m.
        scenery.AddMixed({Flag(kOrange), Flag(Color::Hex(0x2F7FD0))}, Along(run, 22, side * 1.05f));
    }
    scenery.Add(Barrier({kTower - kRight * kWidth / 2.f, kTower + kRight * kWidth / 2.f}));
    // The first 36 m of the run are level, so at 34 m the gate still stands on flat road.
    AddGate(scenery, {kTower + kForward * 34.f}, Localized("gate_start"), Color::Hex(0x2F7FD0), kWidth - 1);

    PropBuilder buoy;
    buoy.Of(Surface::Plain, kOrange).Lathe({{2, -1}, {2.2f, 1}, {0.5f, 2}, {0.3f, 5}}, 8);
    // The board reaches down to 4.75 m, a little below the top of the pole at 5, so no gap shows.
    buoy.Tint(kWhite).Box({0, 7.5f, 0}, {13, 5.5f, 0.4f});
    for (int metres = 50; metres <= 150; metres += 50) {
        for (const float x : {-32.f, 32.f}) {
            // Distances count along z from the end of the run, so the marks move with it.
            SceneObject& mark = scenery.Add(buoy.Finish("Buoy"), {{x, 0, run.back().z + metres}});
            AddLettering(mark, std::to_string(metres), {{0, 7.5f, -0.6f}}, {12, 5}, theme::kInk);
        }
    }
}

Prop Island(float radius, float height) {
    PropBuilder island;
    // The sand climbs from the lake bed to the shore at `radius`, then 12 m inland to a height of
    // 1.2, where the grass starts at the same point. The radius must exceed 24, or the grass would
    // run outward to `radius / 2`.
    island.Of(Surface::Sand, tint::kSand).Lathe({{radius + 30, -kLakeDepth}, {radius, 0}, {radius - 12, 1.2f}}, 20);
    island.Of(Surface::Grass, tint::kGrass).Lathe({{radius - 12, 1.2f}, {radius / 2, height}, {0, height}}, 20);
    return island.Finish("Island", {.solid = Solid::Hull, .castsShadow = false});
}

void AddIslands(const Scenery& scenery) {
    // The 1.3 is the height given to the main island below, and is used again for the finish;
    // change them together.
    const Vec3 green = kIsland + kUp * 1.3f;
    scenery.Add(Island(kIslandRadius, 1.3f), {kIsland});
    scenery.Add(Lighthouse(Color::Hex(0xE5483C)), {green + Vec3{-42, 0, 20}});
    scenery.Add(House({10, 6, 14}, kWhite, kOrange), {green + Vec3{44, 0, 14}, 70});
    PropBuilder target;
    // Rings from 0 to 5, 12 to 17 and 24 to 29 m, raised 5 cm above the grass.
    for (int ring = 0; ring < 3; ++ring)
        target.Of(Surface::Marking).Ring(kUp * 0.05f, ring * 12.f, ring * 12.f + 5, 32);
    scenery.Add(target.Finish("Target", {.castsShadow = false}), {green});

    // The seed goes up before each use, so every islet gets its own arrangement of trees.
    for (int seed = 1; const Vec3& islet : {Vec3{-170, 0, 60}, {150, 0, -70}, {190, 0, 190}, {-140, 0, -170}}) {
        scenery.Add(Island(42, 7), {islet});
        scenery.AddAll(PineTree(kPine), Scatter({.count = 9,
                                                 .centre = islet + kUp * 6.f,
                                                 .size = {34, 34},
                                                 .spacing = 7,
                                                 .scales = {1.2f, 2},
                                                 .seed = ++seed}));
    }
    // Covers z from 5 to 175, the stretch of lake bed before the island's shore at 177.
    const Places bed = Scatter({.count = 130, .centre = {0, -kLakeDepth, 90}, .size = {110, 170}, .scales = {1, 2.6f}});
    scenery.AddMixed({Rock({3, 3, 3}), Bush(Color::Hex(0x3FB070)), Bush(Color::Hex(0xE87A6A), 2)}, bed);
}

}  // namespace

void BuildBigTramplin(Scene& scene) {
    SetSky(Sky::Morning);
    const Scenery scenery{scene};
    AddLake(scenery, {}, 1000);
    scenery.Add(Horizon({.radius = 450,
                         .depth = 230,
                         .height = 230,
                         .foot = Color::Hex(0x4E9470),
                         .peak = Color::Hex(0xDCE8F5),
                         .roughness = 0.9f}));
    AddJump(scenery);
    AddIslands(scenery);
    scenery.Add(HotAirBalloon(kOrange), {{-70, 70, 40}});
    scenery.Add(HotAirBalloon(Color::Hex(0xB050E0)), {{95, 95, 130}});

    // The car starts 14 m along the level stretch, 20 m before the gate.
    const Hud hud = AddDriveAlone(scene, kTower + kForward * 14.f, "brief_jump");
    AddFinish(scenery, hud, {kIsland + kUp * 1.3f}, 40, {110, 4, 120});
}

}  // namespace content
