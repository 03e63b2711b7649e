/*
 * Makes the props of a Halloween graveyard, from loose headstones to a moon in the sky. Most are
 * put together by a PropBuilder, whose surface, colour and frame stay in force until the next
 * change, and which Finish turns into a Prop. Lancet and AddCross are shared shapes: the first
 * gives outlines for lit windows and doors, the second adds to whatever mesh it is handed. The
 * moon is built by hand, since it needs materials of its own.
 */
#include "content/props/halloween/graveyard.h"

#include "engine/core/random.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kStone = Color::Hex(0xC4C4DA);
constexpr Color kSlate = Color::Hex(0x4A4470);
constexpr Color kIron = Color::Hex(0x1C1A2C);
constexpr Color kCandle = Color::Hex(0xFFC85A);

/// A pointed window or door, standing on its origin.
Outline Lancet(float width, float height) {
    // The shoulders are 0.7 of the width below the tip, so the height must be more than that. A
    // width of 1.8 and a height of 3.4 put them at 2.14.
    return {{-width / 2, 0},
            {width / 2, 0},
            {width / 2, height - width * 0.7f},
            {0, height},
            {-width / 2, height - width * 0.7f}};
}

void AddCross(MeshBuilder& mesh, Vec3 foot, float height) {
    // All sizes are parts of the height, so a cross of 2 m is 1.2 m wide. The arm is slightly
    // thinner than the upright, which keeps their faces from falling into one plane and
    // flickering.
    mesh.Box(foot + kUp * (height / 2), Vec3{0.16f, 1, 0.14f} * height);
    mesh.Box(foot + kUp * (height * 0.7f), Vec3{0.6f, 0.16f, 0.13f} * height);
}

}  // namespace

std::vector<Prop> Headstones() {
    PropBuilder slab, cross, obelisk;
    slab.Of(Surface::Plain, kStone)
        .Extrude({{-0.6f, 0}, {0.6f, 0}, {0.6f, 1.35f}, {0.35f, 1.7f}, {-0.35f, 1.7f}, {-0.6f, 1.35f}}, 0.4f);
    // The bars are 0.43 m deep and the slab 0.4 m, so they stick out a little on both faces.
    slab.Tint(kSlate).Box({0, 1.2f, 0}, {0.6f, 0.1f, 0.43f}).Box({0, 0.95f, 0}, {0.75f, 0.07f, 0.43f});
    // The plinth is built first and the builder then passed on, so the cross gets the same surface
    // and colour. Its foot is at 0.3 m, the plinth's top.
    AddCross(cross.Of(Surface::Plain, kStone.Shaded(0.9f)).Box({0, 0.15f, 0}, {1, 0.3f, 0.7f}), kUp * 0.3f, 1.9f);
    obelisk.Of(Surface::Plain, Color::Hex(0xA8C0B8)).At({}, {0, 45, 0});
    obelisk.Lathe({{0, 0}, {0.62f, 0}, {0.62f, 0.45f}, {0.42f, 0.5f}, {0.28f, 2}, {0, 2.4f}}, 4, 0);
    constexpr PropTraits kLoose{.solid = Solid::Box, .mass = 35, .drawDistance = 130};
    return {slab.Weather(1.5f).Finish("Headstone", kLoose), cross.Weather(1.5f).Finish("Cross", kLoose),
            obelisk.Weather(1.5f).Finish("Obelisk", kLoose)};
}

Prop Crypt() {
    PropBuilder crypt;
    crypt.Of(Surface::Bricks, kStone).Box({0, 2.5f, 0.7f}, {6, 5, 6});
    crypt.Of(Surface::Plain, kStone).Box({0, 0.25f, 0}, {7.2f, 0.5f, 8.6f});
    for (const float x : {-2.7f, -1.4f, 1.4f, 2.7f}) crypt.Cylinder({x, 0, -3.5f}, {x, 5, -3.5f}, 0.32f, 6);
    AddCross(crypt, {0, 7, -3.6f}, 2);
    crypt.Weather(4).Tint(kSlate).At(kUp * 5.f).Extrude({{-3.8f, 0}, {3.8f, 0}, {0, 2.2f}}, 8.8f);
    // One shape lights both ends: it is 6.1 m deep in a building of 6 m with the same middle, so
    // 0.05 m shows at the front and at the back.
    crypt.Of(Surface::Bright, Color::Hex(0x6CFF7A)).At({0, 0.5f, 0.7f}).Extrude(Lancet(1.8f, 3.4f), 6.1f);
    return crypt.Block({0, 3, 0}, {7.2f, 6, 8.6f}).Finish("Crypt");
}

Prop Chapel() {
    PropBuilder chapel;
    // Both boxes reach 3 m below the origin, so the walls still meet ground that falls away.
    chapel.Of(Surface::Bricks, Color::Hex(0x9C94BC)).Box({0, 5, 8}, {40, 16, 14}).Box({0, 13, 0}, {10, 32, 10});
    chapel.Of(Surface::Plain, kSlate).At({0, 13, 8}, {0, 90, 0}).Extrude({{-8, 0}, {8, 0}, {0, 9}}, 42);
    // The turn of 45 degrees brings the four corners of the spire over those of the tower, and the
    // other 4 degrees make it lean. Over 17 m that moves the tip by about 1.2 m, or 0.84 m along x
    // and z each, hence the offset of the cross below.
    chapel.At({0, 29, 0}, {0, 45, 4}).Lathe({{8.4f, 0}, {4, 4}, {0, 17}}, 4, 0);
    AddCross(chapel.At({}), {-0.8f, 45, 0.8f}, 4);
    chapel.Of(Surface::Bright, kCandle).Cylinder({0, 15.5f, -5.1f}, {0, 15.5f, -5}, 2.2f);
    for (const float x : {-16.5f, -12.5f, -8.5f, 8.5f, 12.5f, 16.5f})
        chapel.At({x, 4, 1}).Extrude(Lancet(2, 6.5f), 0.2f);
    for (const float x : {-1.8f, 1.8f}) chapel.At({x, 21, -5}).Extrude(Lancet(1.7f, 5.5f), 0.2f);
    chapel.At({0, 0, -5}).Extrude(Lancet(4.4f, 9), 0.2f);
    return chapel.Finish("Chapel", {.castsShadow = false});
}

Prop Railings(float length) {
    PropBuilder fence;
    // Only the +x end has a pillar, so panels set end to end have one at each joint.
    fence.Of(Surface::Bricks, kStone.Shaded(0.8f))
        .Box({0, 0.6f, 0}, {length, 1.2f, 1})
        .Box({length / 2, 2.2f, 0}, {1.4f, 4.4f, 1.4f});
    fence.Of(Surface::Plain, kIron).Box({0, 3, 0}, {length, 0.12f, 0.08f});
    // Bars are 0.8 m apart, and for a length of 8 the first is at -3.2. If rounding lets one in at
    // the far end, the pillar hides it.
    for (float x = 0.8f - length / 2; x < length / 2; x += 0.8f) {
        const Vec3 left{x - 0.08f, 1.2f, 0}, tip{x, 4, 0}, right{x + 0.08f, 1.2f, 0};
        // A bar has no thickness, so the same triangle is added in both windings to be seen from
        // either side.
        fence.Triangle(left, tip, right).Triangle(right, tip, left);
    }
    fence.Of(Surface::Bright, Color::Hex(0xFF8A24)).Sphere({length / 2, 4.85f, 0}, 0.5f, 5);
    // The solid part is far higher than the fence, up to 31 m, so nothing gets over it by jumping.
    // Its front is level with that of the low wall, at z -0.5.
    return fence.Block({0, 15, 1}, {length, 32, 3}).Finish("Railings", {.castsShadow = false});
}

Prop Lantern(const Color& glow) {
    PropBuilder lantern;
    lantern.Of(Surface::Plain, kIron)
        .Tube({{}, {0.15f, 2.6f, 0}, {-0.1f, 4.6f, 0}, {0, 5.3f, -0.6f}, {0, 5, -1.3f}}, 0.09f, 4);
    lantern.Cone({0, 4.6f, -1.3f}, {0, 5, -1.3f}, 0.45f, 0, 4);
    lantern.Of(Surface::Bright, glow).Cone({0, 3.9f, -1.3f}, {0, 4.6f, -1.3f}, 0.2f, 0.36f, 4);
    return lantern.Finish("Lantern");
}

Prop Ghost() {
    PropBuilder ghost;
    ghost.Of(Surface::Beam).Lathe({{1.25f, -2}, {0.95f, -0.6f}, {0.85f, 0.5f}, {0.55f, 1.1f}, {0, 1.3f}}, 8);
    for (const float side : {-1.f, 1.f})
        ghost.Cone({side * 0.7f, -0.1f, 0}, {side * 1.8f, 0.6f, -0.4f}, 0.35f, 0.05f, 4);
    // Opacity rises from 0 at the hem to 0.42 at y = 1, so the ghost fades out downward. This
    // comes before the eyes and mouth, which must stay dark.
    ghost.Shade([](const Vec3& at, const Vec3&, const Color&) {
        return Color::Hex(0xC8F0FF, InverseLerp(-2, 1, at.y) * 0.42f);
    });
    ghost.Of(Surface::Bright, kIron).Sphere({0, -0.05f, -0.9f}, 0.2f, 5);
    for (const float x : {-0.32f, 0.32f}) ghost.Sphere({x, 0.5f, -0.8f}, 0.17f, 5);
    return ghost.Finish("Ghost", {.castsShadow = false});
}

Prop Bats(float radius) {
    const Outline wings{{0, 0.3f},     {0.25f, 0.55f}, {0.35f, 0.2f},  {1.1f, 0.75f},   {1.7f, 0},      {1.1f, 0.1f},
                        {0.7f, -0.3f}, {0.35f, -0.1f}, {0, -0.55f},    {-0.35f, -0.1f}, {-0.7f, -0.3f}, {-1.1f, 0.1f},
                        {-1.7f, 0},    {-1.1f, 0.75f}, {-0.35f, 0.2f}, {-0.25f, 0.55f}};
    // The seed is fixed, so the swarm doesn't change from one run to the next.
    RandomStream dice{13};
    PropBuilder bats;
    bats.Of(Surface::Bright, kIron);
    for (const Place& place : Ring(9, radius)) {
        bats.At(place.position + dice.InsideUnitSphere() * radius * 0.35f, {0, place.yaw + 40, dice.Range(-30, 30)})
            .Extrude(wings, 0.1f);
    }
    return bats.Finish("Bats", {.castsShadow = false});
}

Prop Moon(float radius) {
    constexpr Color kPale = Color::Hex(0xFFF3C8);
    MeshBuilder moon;
    // The halo is 4 m behind the disc and starts at 0.9 of its radius, so the inner edge is
    // covered. Slot numbers are places in the list of materials at the end.
    moon.Slot(1).At({0, 0, 4}, {-90, 0, 0}).Ring({}, radius * 0.9f, radius * 1.7f, 32);
    moon.Shade([=](const Vec3& at, const Vec3&, const Color&) {
        // Only the inner edge should pass this test, and the colour then fades to nothing outward.
        // The length includes the 4 m of depth: a radius of 10 gives 9.85 at that edge, which
        // passes, but the radius has to be above about 9.2.
        return Color::Hex(0x9A8CD8, Length(at) < radius ? 0.55f : 0);
    });
    moon.Slot(0).At({}, {-90, 0, 0}).Tint(kPale).Ring({}, 0, radius, 40).Tint(kPale.Shaded(0.88f));
    for (const Vec3& crater :
         {Vec3{-0.35f, 0.3f, 0.24f}, {0.3f, -0.35f, 0.19f}, {0.42f, 0.35f, 0.11f}, {-0.3f, -0.45f, 0.1f}}) {
        // In this tilted frame y points to the viewer, so the craters are 3 m in front of the
        // disc, and their second coordinate is height.
        moon.Ring({crater.x * radius, 3, crater.y * radius}, 0, crater.z * radius, 14);
    }
    const auto unfogged = [](Surface surface) {
        // Works on a copy, so that turning off the fog leaves the surface's shared material as it
        // is for other props.
        const MaterialPtr material = MakeMaterial(*SurfaceMaterial(surface));
        material->fogged = false;
        return material;
    };
    return {.name = "Moon",
            .mesh = moon.Build(),
            .materials = {unfogged(Surface::Bright), unfogged(Surface::Beam)},
            .traits = {.castsShadow = false}};
}

}  // namespace content
