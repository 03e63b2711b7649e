/*
 * Makes small props, mostly loose ones that share a draw distance through Loose, and lays out
 * piles of them. Shapes are built up from the ground at y = 0, so a prop can be placed by the
 * point it stands on.
 */
#include "content/props/clutter.h"

namespace content {

using namespace engine;

namespace {

constexpr float kDrawDistance = 150;

PropTraits Loose(Solid solid, float mass) { return {.solid = solid, .mass = mass, .drawDistance = kDrawDistance}; }

}  // namespace

Prop TrafficCone() {
    PropBuilder cone;
    cone.Of(Surface::Plain, Color::Hex(0xFF7420)).Box({0, 0.03f, 0}, {0.6f, 0.06f, 0.6f});
    // Leaves a gap from 0.4 to 0.6 m for the white band, whose radii must match both edges.
    cone.Lathe({{0.24f, 0.06f}, {0.16f, 0.4f}}, 6, 70).Lathe({{0.11f, 0.6f}, {0.04f, 0.9f}, {0, 0.9f}}, 6, 70);
    cone.Tint(kWhite).Lathe({{0.16f, 0.4f}, {0.11f, 0.6f}}, 6, 70);
    return cone.Finish("Cone", Loose(Solid::Hull, 4));
}

Prop Barrel(const Color& color) {
    PropBuilder barrel;
    barrel.Of(Surface::Plain, color).Lathe({{0, 0}, {0.42f, 0}, {0.42f, 0.45f}}, 8, 50);
    barrel.Lathe({{0.42f, 0.75f}, {0.42f, 1.2f}, {0, 1.2f}}, 8, 50);
    barrel.Tint(Lerp(color, kWhite, 0.8f)).Lathe({{0.42f, 0.45f}, {0.42f, 0.75f}}, 8, 50);
    return barrel.Weather(1).Finish("Barrel", Loose(Solid::Hull, 18));
}

Prop Crate(float size, const Color& color) {
    PropBuilder crate;
    // `edge` is the middle of a batten whose outer face is flush with the crate: for 1.2 m, a
    // batten of 0.168 and an edge of 0.516. The planks, at 93%, lie about 4 cm deeper.
    const float batten = size * 0.14f, edge = (size - batten) / 2;
    crate.Of(Surface::Planks, color).At({0, size / 2, 0}).Box({}, Vec3(size * 0.93f));
    crate.Tint(color.Shaded(0.75f));
    for (const float y : {-edge, edge}) crate.Box({0, y, 0}, {size, batten, size});
    // A ring at 45 degrees with radius edge * sqrt(2) puts the posts at x and z of plus or minus
    // `edge`.
    for (const Place& corner : Ring(4, edge * std::numbers::sqrt2_v<float>, 45))
        crate.Box(corner.position, {batten, size - 2 * batten, batten});
    return crate.Finish("Crate", Loose(Solid::Box, 10 * size));
}

Prop Ball(float radius, const Color& color) {
    PropBuilder ball;
    ball.Of(Surface::Glossy, color).Sphere({0, radius, 0}, radius, 16);
    // Paints a white belt up to about 27 degrees either side of the equator, where the normal's y
    // is below 0.45.
    ball.Shade([](const Vec3&, const Vec3& normal, const Color& paint) {
        return std::abs(normal.y) < 0.45f ? kWhite : paint;
    });
    return ball.Finish("Ball", Loose(Solid::Hull, 12 * radius));
}

Prop TyreStack(const Color& paint) {
    PropBuilder stack;
    for (int tyre = 0; tyre < 3; ++tyre) {
        stack.Of(Surface::Plain, tyre == 1 ? paint : Color::Hex(0x33353C)).At({0, 0.43f * tyre, 0});
        stack.Lathe({{0.54f, 0}, {0.66f, 0.21f}, {0.54f, 0.43f}}, 8, 70);
    }
    // Still in the top tyre's frame: closes the stack with a rim and a shallow funnel, so one
    // can't look inside.
    stack.Lathe({{0.54f, 0.43f}, {0.32f, 0.43f}, {0, 0}}, 8);
    return stack.Finish("Tyres", {.solid = Solid::Box, .drawDistance = kDrawDistance});
}

Places Pyramid(int rows, const Vec2& size) {
    Places places;
    for (int row = 0; row < rows; ++row) {
        // Half the width of the row, with 6% of space between neighbours so that loose things
        // don't start out touching. Three rows of 1 m things begin at -1.06, -0.53 and 0, which
        // makes 3 + 2 + 1 places; zero rows give none.
        const float reach = (rows - row - 1) * size.x * 1.06f / 2;
        std::ranges::copy(Row(rows - row, {-reach, row * size.y, 0}, {reach, row * size.y, 0}),
                          std::back_inserter(places));
    }
    return places;
}

}  // namespace content
