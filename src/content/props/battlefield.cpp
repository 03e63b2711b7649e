/*
 * Builds ruins, a clock tower, a tank wreck and defences from simple shapes, and sets up a smoke
 * column. Each prop is composed in a PropBuilder, whose current surface, tint and frame apply to
 * the shapes that follow, so the order of calls matters and a moved frame must be reset before
 * going on. Detailed shapes are for the eye; the larger props add a few plain blocks for
 * collisions.
 */
#include "content/props/battlefield.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"

namespace content {

using namespace engine;

namespace {

constexpr float kFooting = 1.5f;
constexpr float kWallThickness = 0.7f;
constexpr Color kSoot = Color::Hex(0x3B3836);
constexpr Color kRust = Color::Hex(0x8E5233);

/// Runs along the x axis of `frame` and crumbles toward +x. Every second bay has a window in each storey.
void AddBrokenWall(PropBuilder& ruin, const Place& frame, const Vec2& size, const Color& plaster, RandomStream& dice) {
    constexpr float kStorey = 3.2f, kSill = 1.2f, kLintel = 2.7f;
    const int bays = RoundToInt(size.x / 1.5f);
    const float width = size.x / bays;
    ruin.At(frame.position, {0, frame.yaw, 0});
    for (int bay = 0; bay < bays; ++bay) {
        const float x = (bay + 0.5f) * width - size.x / 2;
        // The height falls with the square of the way along. In a wall 9 m high with 9 bays, the
        // first bay stands 9 m and the last 3.7 m, each less up to 1.3 m; none is lower than 1.3
        // m.
        const float top = std::max(1.3f, size.y * (1 - 0.75f * Square(1.f * bay / bays)) - dice.Range(0, 1.3f));
        const auto course = [&](float from, float to) {
            ruin.Box({x, (from + to) / 2, 0}, {width, to - from, kWallThickness});
        };
        float reached = -kFooting;
        ruin.Of(Surface::Concrete, plaster.Shaded(dice.Range(1.02f, 1.06f)));
        // Lays the wall below each window and jumps `reached` to the lintel. With a top of 8 m it
        // fills -1.5 to 1.2 and 2.7 to 4.4, leaving gaps up to 2.7 and 5.9; a third storey would
        // need 9.5 m.
        for (float floor = 0; bay % 2 == 1 && floor + kLintel + 0.4f < top; floor += kStorey)
            course(std::exchange(reached, floor + kLintel), floor + kSill);
        // Plaster ends here and bare brick goes on. The max keeps this at or above the last
        // lintel, or the boxes would reach back into the window.
        const float bare = std::max(reached, top - dice.Range(0.6f, 2));
        course(reached, bare);
        ruin.Of(Surface::Bricks, tint::kBrick);
        course(bare, top);
    }
    // One box from the footing to 45% of the height stands for the whole wall in collisions,
    // windows included.
    const float solid = size.y * 0.45f;
    ruin.Block(frame.Point({0, (solid - kFooting) / 2, 0}), {size.x, solid + kFooting, kWallThickness},
               Euler(0, frame.yaw, 0));
}

// Each face has its own frame with z pointing out of the tower, so the dark rim, pale dial and
// hands are stacked at growing z.
void AddClockFaces(PropBuilder& tower, float height, float reach) {
    for (const Place& face : Ring(4, reach, 0, height)) {
        tower.Of(Surface::Plain, kSoot).At(face.position, {0, face.yaw, 0}).Cylinder({}, {0, 0, 0.15f}, 2.5f, 16);
        tower.Tint(Color::Hex(0xFFF6DC)).Cylinder({}, {0, 0, 0.3f}, 2.15f, 16);
        tower.Tint(kSoot).Beam({0, 0, 0.35f}, {0.5f, 1.7f, 0.35f}, {0.2f, 0.2f});
        tower.Beam({0, 0, 0.35f}, {-1.1f, -0.4f, 0.35f}, {0.26f, 0.26f});
        tower.Box({0, 4.6f, -0.4f}, {2.2f, 2.6f, 1});
    }
    // Back to the tower's own frame, or the roof that follows would be built on the last face.
    tower.At({});
}

}  // namespace

Prop Ruin(const Vec3& size, const Color& plaster, int seed) {
    RandomStream dice{static_cast<uint64_t>(seed)};
    PropBuilder ruin;
    AddBrokenWall(ruin, {{0, 0, size.z / 2}}, {size.x, size.y}, plaster, dice);
    // Turned by 90, a wall's +x points to -z, so the side walls are tallest at the back and
    // crumble toward the open front.
    AddBrokenWall(ruin, {{-size.x / 2, 0, 0}, 90}, {size.z, size.y}, plaster, dice);
    AddBrokenWall(ruin, {{size.x / 2, 0, size.z / 4}, 90}, {size.z / 2, size.y * 0.4f}, plaster, dice);
    ruin.Of(Surface::Plain, kSoot).At({});
    ruin.Beam({-size.x / 2, size.y * 0.75f, size.z / 4}, {0, 0, size.z * 0.4f}, {0.3f, 0.35f});
    for (int heap = 0; heap < 3; ++heap) {
        ruin.Tint(heap % 2 ? tint::kBrick : plaster.Shaded(0.8f));
        ruin.Boulder({size.x * dice.Range(-0.4f, 0.4f), 0, size.z * 0.45f}, {3.4f, 1.5f, 2.6f}, seed + heap);
    }
    return ruin.Weather(1.5f).Finish("Ruin");
}

Prop ClockTower(const Color& plaster) {
    constexpr Color kCopper = Color::Hex(0x3FA596);
    PropBuilder tower;
    tower.Of(Surface::Bricks, tint::kBrick);
    // The piers' centres are lowered by half the footing: they run from -1.5 to 7 m, where the
    // solid slab begins.
    for (const Place& pier : Ring(4, 6.4f, 45, 3.5f - kFooting / 2))
        tower.SolidBox(pier.position, {2, 7 + kFooting, 2});
    tower.Box({0, 12.5f, 0}, {8, 7, 8});
    tower.Of(Surface::Plain, plaster).SolidBox({0, 8, 0}, {11.8f, 2, 11.8f}).Box({0, 21, 0}, {7.4f, 10, 7.4f});
    tower.Tint(Lerp(plaster, kWhite, 0.5f)).Box({0, 16, 0}, {8.8f, 0.7f, 8.8f}).Box({0, 26.2f, 0}, {8.8f, 0.7f, 8.8f});
    AddClockFaces(tower, 19.4f, 3.7f);
    tower.Tint(kCopper).Lathe({{3.6f, 26.5f}, {4.2f, 28}, {3.4f, 30.2f}, {1, 32}, {0.25f, 33.5f}, {0, 38}}, 8, 0);
    return tower.Weather(6).Finish("ClockTower");
}

Prop TankWreck(const Color& color) {
    PropBuilder tank;
    tank.Of(Surface::Plain, kSoot);
    for (const float x : {-1.6f, 1.6f}) {
        // The track's outline is drawn in x and y, so the frame is turned to make it run along z.
        tank.At({x, 0, 0}, {0, 90, 0});
        tank.Extrude({{-2.6f, -0.4f}, {-3.5f, 0.7f}, {-3.2f, 1.15f}, {3.2f, 1.15f}, {3.5f, 0.7f}, {2.6f, -0.4f}}, 0.8f);
    }
    tank.Tint(kRust).At({});
    for (const Place& wheel : Row(5, {0, 0.45f, -2.3f}, {0, 0.45f, 2.3f}))
        tank.Cylinder(wheel.position - kRight * 2.05f, wheel.position + kRight * 2.05f, 0.45f, 7);
    tank.Tint(color).BevelledBox({0, 1.4f, 0}, {3.8f, 0.9f, 6.4f}, 0.3f);
    // Turret, gun and hatch share this tilted frame and so turn as one.
    tank.At({0, 1.8f, -0.3f}, {-6, 35, 4}).Lathe({{1.6f, 0}, {1.5f, 0.6f}, {1, 1.05f}, {0, 1.1f}}, 8, 0);
    tank.Cylinder({0, 0.55f, 1}, {0, 1, 5.2f}, 0.16f, 6).Tint(kRust).Cylinder({0, 1, 0}, {0, 1.3f, 0}, 0.5f, 6);
    return tank.Block({0, 0.8f, 0}, {4, 2.8f, 6.6f}).Weather(2).Finish("TankWreck");
}

Prop Watchtower() {
    constexpr float kDeck = 8;
    PropBuilder tower;
    tower.Of(Surface::Plain, tint::kWood.Shaded(0.7f));
    for (const Place& leg : Ring(4, 3, 45, -kFooting)) {
        // The legs lean inward, from 3 m off the axis at the footing to 1.9 m at the top. The
        // braces below use the radii a leg has at their ends: about 2.8 at 1 m and 2.2 at 7 m.
        tower.Beam(leg.position, Polar(leg.yaw, 1.9f, kDeck + 3), {0.3f, 0.3f});
        tower.Beam(Polar(leg.yaw, 2.8f, 1), Polar(leg.yaw + 90, 2.2f, kDeck - 1), {0.16f, 0.16f});
    }
    tower.Of(Surface::Planks, tint::kWood).Box({0, kDeck + 0.6f, 0}, {3.8f, 1.3f, 3.8f});
    tower.Of(Surface::Plain, kRust).At({0, kDeck + 3, 0}).Lathe({{0, 0}, {3.4f, 0}, {0, 1.4f}}, 4, 0);
    return tower.Block({0, 3, 0}, {3.8f, 9, 3.8f}).Finish("Watchtower");
}

Prop TankTrap() {
    PropBuilder trap;
    trap.Of(Surface::Plain, kRust.Shaded(0.75f));
    // Each girder runs from its foot to the opposite side 1.5 m up, so all three cross on the axis
    // at 0.75 m.
    for (const Place& foot : Ring(3, 1)) trap.Beam(foot.position, Polar(foot.yaw + 180, 1, 1.5f), {0.2f, 0.2f});
    return trap.Finish("TankTrap", {.solid = Solid::Hull, .mass = 60, .drawDistance = 150});
}

Prop Sandbags() {
    PropBuilder bags;
    for (int course = 0; course < 3; ++course) {
        // Each course is 7 degrees shorter at both ends and has one bag fewer, which sets its bags
        // near the joints of the course below.
        const float reach = 42 - 7.f * course;
        for (const Vec3& spot : Arc({0, 0.1f + 0.4f * course, 0}, 5, -reach, reach, 6 - course)) {
            bags.Of(Surface::Plain, Color::Hex(0xBFAE82).Shaded(0.9f + 0.15f * glm::fract(spot.x * 3.7f)));
            // The bag is turned by its direction from the arc's centre, then moved back 4 m, so
            // that the curve lies close to the prop's origin.
            bags.Placed(Compose(spot - kForward * 4.f, LookRotation(WithY(spot, 0)), {0.72f, 0.3f, 0.45f}))
                .Sphere({}, 1, 5);
        }
    }
    return bags.Block({0, 0.3f, 0.5f}, {7, 1.6f, 1.4f}).Finish("Sandbags", {.drawDistance = 150});
}

void AddSmokeColumn(SceneObject& parent, const Vec3& position) {
    auto& smoke = parent.AddChild("Smoke", position).Add<ParticleSystem>();
    smoke.playOnEnable = true;
    // 2.5 particles a second living 8 seconds make 20 at once, just the maximum; raise one and the
    // cap must follow.
    smoke.settings = {.rate = 2.5f,
                      .maxParticles = 20,
                      .lifetime = 8,
                      .size = 4.5f,
                      .growth = 3.5f,
                      .speed = 3,
                      .direction = {0.2f, 1, 0},
                      .spread = 8,
                      .color = kSoot.WithAlpha(0.5f)};
}

}  // namespace content
