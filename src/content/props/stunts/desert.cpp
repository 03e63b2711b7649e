/*
 * Models desert scenery: a mesa lofted layer by layer from a profile of radii and heights, and a
 * cactus of a few round parts.
 */
#include "content/props/stunts/desert.h"

#include "engine/render/noise.h"

namespace content {

using namespace engine;

Prop Mesa(const Color& color, int seed) {
    constexpr int kSides = 9;
    constexpr Vec2 kProfile[]{{58, -4}, {34, 24}, {31, 42}, {32, 50}, {28, 68}, {29, 80}, {0, 82}};
    const auto level = [&](const Vec2& at) {
        Path ring;
        // The random factor depends on the side and the seed but not on the height, so layers meet
        // exactly and the ridges run from top to bottom. At the foot, 58 becomes 40.6 to 66.7.
        for (int side = 0; side < kSides; ++side)
            ring.push_back(Polar(360.f * side / kSides, at.x * Lerp(0.7f, 1.15f, Hash(side, 0, seed)), at.y));
        return ring;
    };
    PropBuilder mesa;
    for (size_t i = 1; i < std::size(kProfile); ++i) {
        mesa.Of(Surface::Plain, i % 2 ? Lerp(color, tint::kSand, 0.3f) : color.Shaded(0.9f));
        mesa.Loft({level(kProfile[i - 1]), level(kProfile[i])}, {.capped = false, .crease = 0});
    }
    return mesa.Finish("Mesa", {.solid = Solid::Exact, .castsShadow = false});
}

Prop Cactus() {
    PropBuilder cactus;
    cactus.Of(Surface::Plain, Color::Hex(0x4E9A52)).Lathe({{0.45f, -0.5f}, {0.45f, 4.8f}, {0, 5.3f}}, 6, 70);
    cactus.Tube({{0, 1.8f, 0}, {1.1f, 2, 0}, {1.3f, 3.8f, 0}}, 0.3f, 5);
    cactus.Tube({{0, 2.6f, 0}, {-1, 2.8f, 0}, {-1.2f, 4.3f, 0}}, 0.28f, 5);
    // Just the trunk is solid, up to 4 m; the arms are for show.
    return cactus.Weather(3).Block(kUp * 2.f, {0.8f, 4, 0.8f}).Finish("Cactus", {.drawDistance = 300});
}

}  // namespace content
