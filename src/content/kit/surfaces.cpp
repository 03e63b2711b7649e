/*
 * Computes surface patterns from noise and lines, and wraps them in materials. SurfaceMaterial
 * looks in its cache and, on the first request, has Describe put the material together; a
 * patterned one goes through Patterned to PaintTexture, which stores a painting job for later. The
 * pattern functions take a place in the unit square and keep no state. Slabs, rows and stripes fit
 * a whole number of times into that square, so that they meet when the texture repeats.
 */
#include "content/kit/surfaces.h"

#include <map>

#include "engine/core/parallel.h"
#include "engine/render/noise.h"

using namespace engine;

namespace content {

namespace {

// The finest noise below has 256 cells across, which leaves two pixels for each.
constexpr int kPatternSize = 512;
constexpr int kRowsPerBatch = 32;

Color Grey(float value) { return {value, value, value, 1}; }

/// From -0.5 to 0.5.
float Blotches(const Vec2& uv, int cells, int layers, int seed) { return FractalNoise(uv, cells, layers, seed) - 0.5f; }

// Unequal cell counts stretch the noise: {4, 40} gives long streaks along x.
float Streaks(const Vec2& uv, const IVec2& cells, int seed) { return TilingNoise(uv, cells, seed) - 0.5f; }

/// 1 on the whole numbers, falling to 0 at `width` from them.
float Line(float coordinate, float width) {
    // The width is in units of the coordinate. Concrete has slabs of 4 m and a width of 0.014, so
    // a joint fades out 5.6 cm from its middle and is at full strength within 0.4 of that.
    return 1 - glm::smoothstep(width * 0.4f, width, std::abs(coordinate - std::round(coordinate)));
}

// The casts drop the fraction, so all points of a cell get the same shade.
float CellShade(const Vec2& cell, int seed) {
    return Hash(static_cast<int>(cell.x), static_cast<int>(cell.y), seed) - 0.5f;
}

Color Asphalt(const Vec2& uv) {
    const float patches = glm::smoothstep(0.05f, 0.09f, Blotches(uv, 3, 4, 3));
    return Grey(0.87f + 0.12f * Blotches(uv, 6, 3, 1) + 0.09f * Blotches(uv, 48, 1, 2) +
                0.15f * Blotches(uv, 256, 1, 27) - 0.035f * patches);
}

Color Concrete(const Vec2& uv) {
    const Vec2 slab = uv * 2.0f;
    const float joint = std::max(Line(slab.x, 0.014f), Line(slab.y, 0.014f));
    return Grey(0.91f + 0.07f * CellShade(slab, 4) + 0.11f * Blotches(uv, 5, 4, 5) + 0.06f * Blotches(uv, 256, 1, 6) -
                0.24f * joint);
}

Color Grass(const Vec2& uv) {
    const float dry = Blotches(uv, 4, 3, 7);
    const float shade = 0.86f + 0.16f * Blotches(uv, 12, 2, 8) + 0.3f * Blotches(uv, 64, 3, 9);
    // Dryness moves red up most and blue down, so dry spots turn yellowish and the opposite ones
    // greener.
    return {shade + 0.3f * dry, shade + 0.1f * dry, shade - 0.1f * dry, 1};
}

Color Sand(const Vec2& uv) {
    // The factors 14 and 3 must stay whole for the ripples to meet at the edges. The noise bends
    // them by up to 1.25 waves.
    const float ripple = std::sin((uv.y * 14 + uv.x * 3 + 2.5f * Blotches(uv, 4, 2, 10)) * 2 * kPi);
    return Grey(0.92f + 0.028f * ripple + 0.08f * Blotches(uv, 3, 3, 11) + 0.08f * Blotches(uv, 256, 1, 12));
}

Color Dirt(const Vec2& uv) {
    // Only the peaks of the noise pass 0.36, so the stones are sparse.
    const float stones = glm::smoothstep(0.36f, 0.42f, Blotches(uv, 56, 1, 13));
    return Grey(0.86f + 0.2f * Blotches(uv, 8, 4, 14) + 0.14f * Blotches(uv, 128, 2, 15) + 0.11f * stones);
}

Color Rock(const Vec2& uv) {
    const float relief = Blotches(uv, 4, 4, 16);
    // The line follows the contours where `relief * 5` is whole, at 0, 0.2 and so on, and reads as
    // cracks along the relief.
    return Grey(0.88f + 0.25f * relief + 0.1f * Streaks(uv, {4, 40}, 17) - 0.14f * Line(relief * 5, 0.07f));
}

Color Bricks(const Vec2& uv) {
    const float row = uv.y * 12;
    // Odd rows shift by half a brick. The wrap at 5 gives the brick cut by the right edge the same
    // cell, and so the same shade, as its other half on the left; the even number of rows keeps
    // the bond intact from top to bottom.
    const float column = std::fmod(uv.x * 5 + 0.5f * std::floor(row), 5.0f);
    // Bricks are 0.6 m by 0.25 m here, so the two widths both come to about 2.5 cm.
    const float mortar = std::max(Line(row, 0.1f), Line(column, 0.042f));
    return Grey(glm::mix(0.88f + 0.2f * CellShade({column, row}, 18), 0.6f, mortar) + 0.1f * Blotches(uv, 48, 2, 19));
}

Color Planks(const Vec2& uv) {
    const float plank = uv.y * 8;
    // The cell's x is fixed at 0, so a plank has one shade along its whole length.
    return Grey(0.88f + 0.16f * CellShade({0, plank}, 20) + 0.15f * Streaks(uv, {4, 110}, 21) -
                0.38f * Line(plank, 0.06f));
}

Color Metal(const Vec2& uv) {
    const Vec2 plate = uv * 2.0f;
    // `abs` folds the plate onto one quarter, so a single point at 0.41 makes four rivets, each 9
    // cm in from the edges of a 1 m plate.
    const float rivet = 1 - glm::smoothstep(0.018f, 0.032f, glm::length(glm::abs(glm::fract(plate) - 0.5f) - 0.41f));
    const float seam = std::max(Line(plate.x, 0.018f), Line(plate.y, 0.018f));
    return Grey(0.9f + 0.08f * CellShade(plate, 22) + 0.07f * Streaks(uv, {70, 3}, 23) - 0.3f * std::max(seam, rivet));
}

// True in two diagonally opposite quarters: (0.25, 0.25) and (0.75, 0.75) are dark, (0.25, 0.75)
// is light.
bool IsDarkSquare(const Vec2& uv) { return (uv.x < 0.5f) == (uv.y < 0.5f); }

Color Tiles(const Vec2& uv) {
    const float joint = std::max(Line(uv.x * 2, 0.02f), Line(uv.y * 2, 0.02f));
    return Grey((IsDarkSquare(uv) ? 0.87f : 0.97f) + 0.05f * Blotches(uv, 6, 3, 24) - 0.2f * joint);
}

Color Hazard(const Vec2& uv) {
    // The distance from the middle of a stripe pair runs from 0 to 0.5, so a limit about 0.25
    // makes yellow and dark equally wide. The narrow range softens the edge.
    const float dark = glm::smoothstep(0.243f, 0.257f, std::abs(glm::fract((uv.x + uv.y) * 2) - 0.5f));
    const Vec3 paint = glm::mix(Vec3(1, 0.78f, 0.1f), Vec3(0.13f, 0.13f, 0.15f), dark);
    const Vec3 worn = paint * (0.95f + 0.14f * Blotches(uv, 8, 4, 25));
    return {worn.r, worn.g, worn.b, 1};
}

Color Chequer(const Vec2& uv) { return Grey(IsDarkSquare(uv) ? 0.1f : 0.97f); }

Color Crowd(const Vec2& uv) {
    // The first colour stands twice and is picked more often. The factor 7.99 keeps the index at 7
    // even for a hash of 1.
    constexpr uint32_t kShirts[]{0xF0503C, 0xFFC233, 0xF4F4F0, 0x2FB5C8, 0x3C6FE0, 0xFF8A2A, 0x58C060, 0xF0503C};
    // Over 12.8 m this gives seats 0.8 m wide and 1.6 m high, the same numbers that scale `at` to
    // metres.
    const Vec2 grid = uv * Vec2(16, 8);
    // Each number asks for another hash of the same seat, so one person's height, presence, shade
    // and shirt vary independently.
    const auto chance = [seat = IVec2(grid)](int what) { return Hash(seat.x, seat.y, what); };
    // Metres from the middle of the spectator's head.
    const Vec2 at = (glm::fract(grid) - Vec2(0.5f, 0.66f + 0.16f * chance(1))) * Vec2(0.8f, 1.6f);
    // A seat with 0.1 or less stays empty and shows the background.
    if (chance(2) > 0.1f) {
        // The head is tested before the body, and so covers it. Its part above 0.1 m is darkened
        // as hair.
        if (Length(at) < 0.21f) return Color::Hex(0xF5C69C).Shaded(at.y > 0.1f ? 0.4f : 0.65f + 0.35f * chance(3));
        // Clamping the height to 0 measures the distance to a line going down from 0.5 m below the
        // head: round shoulders, then straight sides.
        if (Length({at.x, std::max(at.y + 0.5f, 0.f)}) < 0.33f)
            return Color::Hex(kShirts[FloorToInt(chance(4) * 7.99f)]);
    }
    return Color::Hex(0x3A4668);
}

Color Water(const Vec2& uv) {
    const float swell = Blotches(uv, 5, 3, 26);
    return Grey(0.82f + 0.15f * swell + 0.18f * Line(swell * 4, 0.12f));
}

/// A pattern that repeats every `metres`.
Material Patterned(Color (*pattern)(const Vec2&), float metres) {
    // Mesh coordinates are in metres, so at 9 m a coordinate of 9 becomes 1, one full repeat.
    return {.texture = PaintTexture(kPatternSize, kPatternSize, pattern), .tiling = Vec2(1 / metres)};
}

Material SeeThrough(Material material, Blending blending) {
    material.blending = blending;
    material.renderOrder = RenderOrder::Transparent;
    return material;
}

Material WaterMaterial() {
    Material water = SeeThrough(Patterned(Water, 24), Blending::Alpha);
    // This has to follow SeeThrough, which sets the order it lowers.
    water.renderOrder -= 100;  // A lake's middle says nothing of what floats before or behind it.
    water.scroll = {0.012f, 0.02f};
    water.smoothness = 0.8f;
    water.twoSided = true;
    return water;
}

Material Describe(Surface surface) {
    // Without a default case, compilers that check enum switches can report a surface that has
    // none. The return below serves values outside the enum.
    switch (surface) {
        case Surface::Plain: return {};
        case Surface::Glossy: return {.smoothness = 0.9f};
        case Surface::Bright: return {.shading = Shading::Unlit};
        case Surface::Beam: return SeeThrough({.shading = Shading::Unlit, .twoSided = true}, Blending::Additive);
        case Surface::Marking: return {.renderOrder = RenderOrder::Decal, .decal = true};
        case Surface::Asphalt: return Patterned(Asphalt, 9);
        case Surface::Concrete: return Patterned(Concrete, 8);
        case Surface::Grass: return Patterned(Grass, 12);
        case Surface::Sand: return Patterned(Sand, 12);
        case Surface::Dirt: return Patterned(Dirt, 10);
        case Surface::Rock: return Patterned(Rock, 10);
        case Surface::Bricks: return Patterned(Bricks, 3);
        case Surface::Planks: return Patterned(Planks, 2.4f);
        case Surface::Metal: return Patterned(Metal, 2);
        case Surface::Tiles: return Patterned(Tiles, 2);
        case Surface::Hazard: return Patterned(Hazard, 2);
        case Surface::Chequer: return Patterned(Chequer, 2);
        case Surface::Crowd: return Patterned(Crowd, 12.8f);
        case Surface::Water: return WaterMaterial();
    }
    return {};
}

}  // namespace

const MaterialPtr& SurfaceMaterial(Surface surface) {
    // Inserting into a std::map leaves its other elements in place, so the references handed out
    // stay valid.
    static std::map<Surface, MaterialPtr> materials;
    MaterialPtr& material = materials[surface];
    if (!material) material = MakeMaterial(Describe(surface));
    return material;
}

TexturePtr PaintTexture(int width, int height, std::function<Color(const Vec2&)> pattern, TextureSettings settings) {
    // Captures copies, since the job runs after this function has returned. The pattern is called
    // from several threads and must not change shared state.
    auto paint = [=, pattern = std::move(pattern)] {
        Bitmap pixels(width, height);
        ParallelFor(height, kRowsPerBatch, [&](int begin, int end) {
            for (int y = begin; y < end; ++y) {
                // Samples the middle of each pixel. At 512 pixels the first is at about 0.001 and
                // the last at 0.999, so a pattern never sees exactly 0 or 1.
                for (int x = 0; x < width; ++x) pixels.Set(x, y, pattern((Vec2(x, y) + 0.5f) / Vec2(width, height)));
            }
        });
        return pixels;
    };
    return std::make_shared<Texture>(width, height, std::move(paint), settings);
}

}  // namespace content
