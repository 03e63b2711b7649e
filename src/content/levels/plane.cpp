/*
 * Builds a drop from a cargo plane onto a mountain that runs out on a lake, where stones have to
 * be knocked into a hole in the ice. MountainHeight shapes the ground, and its numbers have to
 * agree with the ice, the hole and the zone beneath it, all placed from kLake and kHole.
 * BuildPlane takes the start position from AddCargoFlight, hands it to AddDriveAlone and passes
 * the resulting Hud to AddCurling, so these three depend on each other in that order.
 */
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stunts/aeroplane.h"
#include "content/props/stunts/zones.h"
#include "engine/physics/physics.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/goals/level_goals.h"
#include "game/vehicle/vehicle_layers.h"

// Out of an aeroplane, down a snowy face and onto a frozen lake, to play curling with a car.
namespace content {

using namespace engine;

namespace {

constexpr Color kSnow = Color::Hex(0xF4F8FF), kRed = Color::Hex(0xE5483C), kPine = Color::Hex(0x2C6A58);
constexpr float kSummit = 170;
constexpr float kFoot = 270;  ///< The z at which the face has run out.
constexpr Vec3 kLake{0, 0, 400};
constexpr float kLakeRadius = 105;
constexpr Vec3 kHole = kLake + Vec3{-34, 0, 10};
constexpr float kHoleRadius = 11;
constexpr int kStones = 3;

/// The face is steepest at the top, where cars land on it, and is a gully that leads them to the lake.
float MountainHeight(const Vec3& at) {
    // Sinks the ground round the hole, out to 11 + 8 = 19, or the terrain would fill the opening
    // in the ice. At -9 it also lies below the zone that catches the stones, which reaches down to
    // -8.
    if (Distance(WithY(at, 0), kHole) < kHoleRadius + 8) return -9;
    // A squared falloff: 170 at the summit, 42.5 at z = 135 and 0 from z = 270 on. The absolute
    // value gives the mountain a matching slope behind the summit.
    const float face = kSummit * Square(1 - Clamp01(std::abs(at.z) / kFoot));
    // Negative on the run and on the lake, positive outside both. Taking the smaller of the two
    // distances joins the corridor, 45 to each side, to the round shore of the lake.
    const float offTheRun =
        std::min(DistanceToPath({-kLake, kLake}, at) - 45, Distance(WithY(at, 0), kLake) - kLakeRadius - 25);
    const float flanks = SmoothStep(0, 1, offTheRun / 170) * (50 + 100 * Swell(at, 110) + 30 * Swell(at, 35, 1));
    // Away from the run the face drops to 30 percent of its height while the flanks rise. The
    // final 0.15 keeps the ground just under the ice, whose surface is at 0.
    return Lerp(face, face * 0.3f, offTheRun / 170) + flanks - 0.15f;
}

void AddValley(const Scenery& scenery) {
    const Land land{
        scenery,
        {.centre = kForward * 290.f,
         .size = 840,
         .cell = 6,
         .height = MountainHeight,
         .soils = {{Surface::Sand, kSnow}, {Surface::Rock, Color::Hex(0x7C869C), game::GroundType::Gravel}},
         .soilAt = [](const Vec3& at, float slope) { return slope > 44 && DistanceToPath({{}, kLake}, at) > 60; }}};
    scenery.Add(
        Horizon(
            {.radius = 400, .depth = 300, .height = 150, .foot = Color::Hex(0x8C98B2), .peak = kSnow, .roughness = 1}),
        {kForward * 290.f});
    scenery.Add(UnseenWall(Arc(kForward * 290.f, 380, 0, 360, 24), 400));

    // Past the middle of the lake the extra z counts towards the 38, so the cleared corridor
    // narrows behind it: x = 20 is bare at z = 400 but passes this test at z = 420.
    const auto wooded = [&](const Vec3& at) {
        return std::abs(at.x) + std::max(0.f, at.z - kLake.z) > 38 && Distance(at, kLake) > kLakeRadius + 22 &&
               land.On(at).y < 75;
    };
    scenery.AddMixed({PineTree(kPine), PineTree(Color::Hex(0xBFD8DC), 2), PineTree(kPine, 3)},
                     land.OnAll(Scatter({.count = 230,
                                         .centre = kForward * 350.f,
                                         .size = {380, 480},
                                         .spacing = 10,
                                         .scales = {1.1f, 2},
                                         .where = wooded})));
    for (const float x : {-26.f, 26.f})
        scenery.AddAll(Flag(x < 0 ? kRed : Color::Hex(0x2F7FD0)), land.OnAll(Row(10, {x, 0, 50}, {x, 0, kFoot + 10})));
    scenery.AddMixed({House({10, 6.5f, 14}, tint::kWood, kSnow), House({9, 4, 12}, kRed, kSnow)},
                     land.OnAll(Within({kLake}, {{Polar(-50, 116), 40},
                                                 {Polar(-32, 117), 58},
                                                 {Polar(-10, 116), 80},
                                                 {Polar(18, 117), 108},
                                                 {Polar(40, 116), 130}})));
}

void AddIce(const Scenery& scenery) {
    // The rings that are lofted together need matching points, so each circle has the same 36.
    const auto circle = [](const Vec3& centre, float radius) { return Positions(Within({centre}, Ring(36, radius))); };
    PropBuilder ice;
    ice.Of(Surface::Rock, Color::Hex(0xB4E2F8));
    // Runs from a rim tucked below the snow across the ice to the hole, then straight down for 2.
    // It stays uncapped, as a cap would close the hole.
    ice.Loft({circle(kLake - kUp * 0.2f, kLakeRadius + 3), circle(kLake, kLakeRadius), circle(kHole, kHoleRadius + 16),
              circle(kHole, kHoleRadius), circle(kHole - kUp * 2.f, kHoleRadius)},
             {.capped = false});
    // Exact collision is needed here, because a convex hull would span the hole and nothing could
    // fall in.
    scenery.Add(ice.Finish("Ice", {.solid = Solid::Exact, .castsShadow = false}));
    PropBuilder paint;
    // The dark disc lies 0.8 below the ice and is a little wider than the hole, so that its edge
    // is hidden in the wall. It is paint without collision, and stones drop through it.
    paint.Of(Surface::Glossy, Color::Hex(0x0E3A60)).Ring(-kUp * 0.8f, 0, kHoleRadius + 1);
    paint.Of(Surface::Marking, kRed).Ring(kUp * 0.03f, kHoleRadius + 0.3f, kHoleRadius + 3, 36);
    paint.Tint(Color::Hex(0x2F7FD0)).Ring(kUp * 0.03f, kHoleRadius + 9, kHoleRadius + 13, 36);
    scenery.Add(paint.Finish("House", {.castsShadow = false}), {kHole});
}

void AddStone(const Scenery& scenery, const Vec3& place) {
    PropBuilder granite;
    granite.Of(Surface::Glossy, Color::Hex(0x78808E));
    granite.Lathe({{0, 0}, {1.7f, 0}, {2, 0.15f}, {2, 1}, {1.6f, 1.4f}}, 14, 70);
    granite.Tint(kRed).Lathe({{1.6f, 1.4f}, {1.3f, 1.6f}, {0, 1.6f}}, 14);
    granite.Tube({{0, 1.5f, 0.8f}, {0, 2.2f, 0.7f}, {0, 2.3f, -1}}, 0.22f);
    SceneObject& stone = scenery.Add(granite.Finish("Stone", {.solid = Solid::Hull, .mass = 120}), {place});
    stone.SetTag(std::string{game::kEnemyTag});
    // Minimum lets the stone's low friction win over whatever it touches, and Maximum does the
    // same for its bounce, so it glides on snow as on ice.
    stone.Get<Collider>()->SetMaterial({0.03f, 0.5f, PhysicsMaterial::Mix::Minimum, PhysicsMaterial::Mix::Maximum});
    stone.Get<RigidBody>()->SetDrag(0.35f);

    auto& marker = AddPointer(stone, kUp * 3.5f, theme::kAccent).Add<game::Missiles::FaceCameraFrezeRotation>();
    marker._target = stone;
    // The same 3.5 as the pointer is created with; change both together.
    marker._offset = 3.5f;
}

void AddCurling(const Scenery& scenery, const Hud& hud) {
    AddIce(scenery);
    for (const Place& place : Ring(kStones, 27, 40)) AddStone(scenery, kHole + place.position);
    AddHint(scenery.Loose(), {0, 0, kFoot + 50}, "hint_stones");

    // The zone spans heights from -8 to -3, below the ice, so a stone sliding past the hole does
    // not touch it. It is wider than the hole, 33 against 22, and leaves no gap at the sides.
    SceneObject& water =
        AddZone(scenery.Loose(), "IceHole", {kHole - kUp * 5.5f}, {kHoleRadius * 3, 5, kHoleRadius * 3});
    auto& hole = water.Add<game::DeadZone>();
    hole.CounterEnemyDeath = kStones;
    hole.WinPanel = AddWinPanel(hud, "won_stones", NextDrive(water.OwningScene()));
    hole.LosePanel = AddLosePanel(hud, "lost_ice");
    hole.HUD_Panel = hud.play;
    // The counter starts at kStones and the text shows the difference, so a counter of 2 reads "1
    // / 3".
    AddTally(hud, Icon::Target,
             [hole = Ref{hole}] { return fmt::format("{} / {}", kStones - hole->CounterEnemyDeath, kStones); });
}

}  // namespace

void BuildPlane(Scene& scene) {
    SetSky(Sky::Winter, 1300).sun.azimuth = 70;
    const Scenery scenery{scene};
    AddValley(scenery);
    // The height of 186 is the summit plus 16. The returned position is the car's start, so the
    // flight has to exist before AddDriveAlone is called.
    const Vec3 hold = AddCargoFlight(scene, {0, kSummit + 16, 0});
    AddCurling(scenery, AddDriveAlone(scene, hold, "brief_plane"));
}

}  // namespace content
