/*
 * Builds the attractions of a funfair; the Ferris wheel alone also needs objects that move. Its
 * fixed frame is one prop, while axle, wheel and cabins form a chain of parents and children that
 * FerrisDrive turns in each frame. OnWheel gives both the spokes and the cabins their places, so
 * the two always match. The other functions return a Prop made of shapes whose surface, colour and
 * frame carry over from one builder call to the next.
 */
#include "content/props/funfair.h"

#include "engine/core/clock.h"

namespace content {

using namespace engine;

namespace {

constexpr float kWheelRadius = 25;
constexpr float kHubHeight = 31;
constexpr int kCabins = 12;
constexpr Color kStone = Color::Hex(0xEFE6D6);

// The angle starts at the top of the wheel, and the result lies in its x-y plane. With twelve
// cabins, neighbours are 30 degrees apart.
Vec3 OnWheel(float degrees, float radius = kWheelRadius) { return AngleAxis(degrees, kForward) * kUp * radius; }

/// Turns a wheel about its z axis, and keeps its children level.
class FerrisDrive : public Component {
    void OnFrame() override {
        constexpr float kDegreesPerSecond = 4;
        // The angle comes from the clock and is not summed up over frames, so the frame rate can't
        // change the speed. A turn takes 90 seconds.
        const Quat turn = AngleAxis(Repeat(static_cast<float>(Clock::Time()) * kDegreesPerSecond, 360), kForward);
        Object().SetLocalRotation(turn);
        // A child's rotation is applied within its parent's, so the inverse cancels the turn. This
        // overwrites the local rotation of whatever is a direct child, and anything fixed to the
        // rim would stay level too.
        for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetLocalRotation(Inverse(turn));
    }
};

Prop Wheel(const Color& rim, const Color& hub) {
    PropBuilder wheel;
    for (const float z : {-1.8f, 1.8f}) {
        // A torus lies flat by default, and the frame tilts it upright. The tilt is dropped after
        // the second torus, because the ends of the spokes are already in the upright plane.
        wheel.Of(Surface::Plain, rim).At({0, 0, z}, {90, 0, 0}).Torus({}, kWheelRadius, 0.5f, 24, 4);
        wheel.Tint(kWhite).Torus({}, kWheelRadius * 0.6f, 0.3f, kCabins, 3).At({0, 0, z});
        for (int spoke = 0; spoke < kCabins; ++spoke) wheel.Beam({}, OnWheel(360.f * spoke / kCabins), {0.35f, 0.35f});
    }
    wheel.Tint(hub).At({}).Cylinder({0, 0, -3.6f}, {0, 0, 3.6f}, 2.6f);
    return wheel.Finish("Wheel");
}

// The origin is the pivot at the top of the roof, and all else hangs below it. At the lowest point
// the floor is 31 - 25 - 4.4 = 1.6 m above the ground.
Prop Cabin(const Color& color) {
    PropBuilder cabin;
    cabin.Of(Surface::Plain, color).Lathe({{0, -4.4f}, {1.5f, -4.4f}, {2.1f, -2.8f}, {0, -2.8f}}, 6, 0);
    cabin.Lathe({{0, -1.3f}, {2.3f, -1.3f}, {0, 0}}, 6, 0);
    cabin.Tint(kWhite).Cylinder({0, -3, 0}, {0, -1, 0}, 0.25f, 4);
    return cabin.Finish("Cabin");
}

}  // namespace

// Needs at least one colour: the first goes to the rim, the last to the hub, and the cabins cycle
// through all of them.
void AddFerrisWheel(const Scenery& scenery, const Place& place, std::span<const Color> colors) {
    PropBuilder frame;
    frame.Of(Surface::Plain, kWhite);
    // The unit ring at 45 degrees gives four diagonal points, which the scale spreads to about
    // 13.4 m by 6.4 m. Each pair leans in to 3 m from the middle, within the hub's 3.6 m and
    // outside the rims.
    for (const Place& foot : Ring(4, 1, 45))
        frame.Beam(foot.position * Vec3{19, 0, 9}, {0, kHubHeight, Sign(foot.position.z) * 3}, {1.1f, 1.1f});
    scenery.Add(frame.Finish("FerrisFrame"), place);

    // The axle holds the yaw of the place. The wheel can't, as FerrisDrive replaces its local
    // rotation.
    SceneObject& axle = scenery.Loose().AddChild("FerrisWheel", place.Point(kUp * kHubHeight), Euler(0, place.yaw, 0));
    SceneObject& wheel = AddProp(axle, Wheel(colors.front(), colors.back()));
    wheel.Add<FerrisDrive>();
    for (int i = 0; i < kCabins; ++i) AddProp(wheel, Cabin(colors[i % colors.size()]), {OnWheel(360.f * i / kCabins)});
}

Prop Marquee(float radius, const Color& color) {
    constexpr int kStripes = 16;
    // Points are distance from the axis and height, both as parts of the radius. A tent of radius
    // 10 has its peak at 12.
    const Outline profile{{0.92f, 0}, {0.9f, 0.46f}, {1, 0.44f}, {1, 0.54f}, {0.45f, 0.8f}, {0.01f, 1.2f}};
    PropBuilder tent;
    for (const Place& stripe : Ring(kStripes, 1)) {
        const auto corner = [&](size_t i, int side) {
            return Polar(stripe.yaw + side * 360.f / kStripes, profile[i].x * radius, profile[i].y * radius);
        };
        // The yaw is turned back into the stripe's index, and rounding absorbs float error: 44.99
        // degrees still gives 2. The colours alternate all the way round only while the number of
        // stripes is even.
        tent.Of(Surface::Plain, RoundToInt(stripe.yaw * kStripes / 360) % 2 ? color : kWhite);
        for (size_t i = 1; i < profile.size(); ++i)
            tent.Quad(corner(i - 1, 1), corner(i, 1), corner(i, 0), corner(i - 1, 0));
    }
    tent.Tint(Color::Hex(0xFFD23F)).Sphere({0, radius * 1.22f, 0}, radius * 0.07f, 6);
    return tent.Finish("Marquee", {.solid = Solid::Hull});
}

Prop Fountain() {
    constexpr Color kSpray = Color::Hex(0xA8E6FF);
    PropBuilder fountain;
    fountain.Of(Surface::Plain, kStone).Lathe({{8, 0}, {8, 1.2f}, {7.2f, 1.2f}, {7.2f, 0.8f}}, 16);
    fountain.Lathe(
        {{1.8f, 0.8f}, {0.9f, 1.8f}, {0.8f, 3.2f}, {4, 4.2f}, {4, 4.5f}, {0.6f, 4.4f}, {0.5f, 6.2f}, {2, 7}, {0, 7.1f}},
        12);
    fountain.Of(Surface::Glossy, Color::Hex(0x3DB4EA)).Ring({0, 0.9f, 0}, 0, 7.3f, 16);
    fountain.Of(Surface::Bright, kSpray).Lathe({{0.15f, 7}, {0.25f, 9}, {0.7f, 9.8f}, {0, 10.3f}}, 6, 90);
    // The jets leave the rim of the upper bowl at 4.4 m and end at the water's level, 5.9 m out,
    // well inside the basin.
    for (const Place& jet : Ring(8, 1))
        fountain.Tube({Polar(jet.yaw, 3.8f, 4.4f), Polar(jet.yaw, 4.7f, 4.3f), Polar(jet.yaw, 5.5f, 3),
                       Polar(jet.yaw, 5.9f, 0.9f)},
                      0.13f, 3);
    // Four crossed boxes, at 0, 45, 90 and 135 degrees, come close to an octagon: one 15.8 m
    // across has sides of about 6.5 m.
    for (const float yaw : {0.f, 22.5f, 45.f, 67.5f}) fountain.Block({0, 1, 0}, {15.8f, 2, 6.4f}, Euler(0, yaw * 2, 0));
    return fountain.Finish("Fountain");
}

Prop Balloons(std::span<const Color> colors) {
    PropBuilder bunch;
    for (int i = 0; const Place& place : Ring(std::ssize(colors), 1)) {
        const Vec3 centre = WithY(place.position, 6 + 0.9f * (i % 3));
        // The frame must be reset here, since the balloon before left it moved and stretched, and
        // the string has to start at the common origin.
        bunch.Of(Surface::Plain, kWhite).At({}).Cylinder({}, centre, 0.025f, 3);
        bunch.Tint(colors[i++]).At(centre, {}, {1, 1.2f, 1}).Sphere({}, 0.8f, 8);
    }
    return bunch.Finish("Balloons");
}

Prop FlowerBed(const Color& first, const Color& second) {
    PropBuilder bed;
    bed.Of(Surface::Plain, kStone).Lathe({{3.6f, 0}, {3.5f, 0.12f}, {3.2f, 0.12f}}, 12);
    bed.Tint(Color::Hex(0x3F8F3A)).Lathe({{3.2f, 0.1f}, {0, 0.3f}}, 12);
    // Two rings and a single flower in the middle, for which the radius is 0. The flowers start at
    // 0.1 m, just under the mound, so none of them floats.
    for (const auto& [count, radius, color] : {std::tuple{12, 2.5f, first}, {6, 1.3f, second}, {1, 0.f, kWhite}}) {
        for (const Place& flower : Ring(count, radius))
            bed.Tint(color).At(flower.position).Lathe({{0, 0.1f}, {0.5f, 0.42f}, {0, 0.6f}}, 5, 0);
    }
    return bed.Finish("FlowerBed", {.castsShadow = false, .drawDistance = 150});
}

Prop Bench() {
    PropBuilder bench;
    bench.Of(Surface::Plain, tint::kWood)
        .Box({0, 0.55f, 0}, {2.4f, 0.1f, 0.7f})
        .Box({0, 0.95f, 0.35f}, {2.4f, 0.5f, 0.08f});
    // The sides reach 0.72 m, past the seat, and so meet the back rest, which starts at 0.7 m.
    for (const float x : {-1.f, 1.f}) bench.Tint(Color::Hex(0x2F5546)).Box({x, 0.36f, 0.04f}, {0.1f, 0.72f, 0.72f});
    return bench.Finish("Bench", {.solid = Solid::Box, .mass = 30, .drawDistance = 120});
}

}  // namespace content
