/*
 * Paints liveries from formulas. Each pattern is a function from a place on the skin to a colour
 * whose alpha says how much of the paint it hides; small helpers cut soft-edged shapes and lay
 * them over each other. A table ties a skin's name to its pattern, paint and price. CarSkins turns
 * the names in a car's look into skins, making each at the first request and reusing it after
 * that.
 */
#include "content/cars/car_skins.h"

#include <map>

#include "content/cars/model/car_look.h"
#include "content/kit/surfaces.h"
#include "engine/render/noise.h"

using namespace engine;

namespace content {

namespace {

// In a pattern, x runs from tail to nose; y runs up the side from 0 to a half, and then in to the centre line at 1.

constexpr Color kInk = Color::Hex(0x17181c);
constexpr Color kChalk = Color::Hex(0xf6f6f2);

/// `color` where `depth`, the distance inside an edge, is positive.
Color Inside(float depth, Color color) { return color.WithAlpha(color.a * Clamp01(0.5f + depth * 220)); }

// The nearer of the two edges counts. The fade is about 0.0045 wide and centred on the edge:
// exactly at `from`, half of the colour's alpha is left.
Color Band(float value, float from, float to, Color color) { return Inside(std::min(value - from, to - value), color); }

// Blends colours that are not premultiplied. Half-clear over half-clear gives alpha 0.75 and a
// colour two thirds of the way to `top`. With both fully clear the ratio would be 0 / 0, hence the
// 1.
Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    return Lerp(below, top, alpha > 0 ? top.a / alpha : 1).WithAlpha(alpha);
}

/// From 0 up to 1 and back, once in each unit.
float Zigzag(float value) { return PingPong(value * 2, 1); }

/// Makes distances on the skin about equal along and across.
Vec2 Even(Vec2 place) { return place * Vec2(3.2f, 1); }

Color Stripes(Vec2 p) { return Over(Band(p.y, 0.86f, 0.975f, kChalk), Band(p.y, 0.11f, 0.15f, kChalk)); }

Color Flames(Vec2 p) {
    const float tongue = p.y * 8 + 0.25f * std::sin(p.x * 34);
    // Each whole step of `tongue` is one flame, and its hash sets the length. The zigzag is 0 at
    // whole steps, so neighbours of different lengths still meet at 0.74.
    const float reach = 0.74f - Square(Zigzag(tongue)) * (0.2f + 0.22f * Hash(FloorToInt(tongue), 1));
    const Color fire = Lerp(Color::Hex(0xff4a12), Color::Hex(0xffe23c), (p.x - reach) * 4);
    return Inside(p.x - reach, fire);
}

Color Chequers(Vec2 p, float size) {
    const Vec2 square = glm::floor(Even(p) / size);
    return FloorToInt(square.x + square.y) % 2 ? kInk : kChalk;
}

Color Taxi(Vec2 p) {
    return Over(Band(p.y, 0.28f, 0.42f, Chequers(p, 0.07f)), Inside(p.y - 0.93f, Chequers(p, 0.07f)));
}

Color Flag(Vec2 p) { return Inside(0.28f + p.y * 0.22f - p.x, Chequers(p + Vec2(p.y * 0.08f, 0), 0.13f)); }

Color Patrol(Vec2 p) {
    const Color flash = Band(p.y, 0.24f, 0.32f, Color::Hex(0x1f6fe0));
    return Band(p.x, 0.29f, 0.67f, Over(flash, kChalk));
}

Color Rally(Vec2 p) {
    // The stripes run level from x 0.62 to the nose; towards the tail they curve up, by 0.5 at x
    // 0.
    const float sweep = p.y - 0.12f - 0.5f * Square(std::max(0.62f - p.x, 0.0f) / 0.62f);
    const float fromRoundel = Distance(Even(p), Even({0.55f, 0.31f}));
    Color color = Over(Band(sweep, 0, 0.05f, Color::Hex(0xff8a14)), Band(sweep, 0.04f, 0.1f, Color::Hex(0x0d5c3a)));
    color = Over(color,
                 Over(Band(sweep, 0.09f, 0.15f, Color::Hex(0x3fbf63)), Band(p.y, 0.88f, 1.1f, Color::Hex(0xff8a14))));
    return Over(Inside(0.11f - fromRoundel, kChalk), Over(Inside(0.13f - fromRoundel, kInk), color));
}

Color Camouflage(Vec2 p) {
    const auto blotch = [&](int seed, uint32_t rgb) {
        // The noise is a level, not a distance; dividing it by 6 makes the fade six times wider.
        return Inside((FractalNoise(p * Vec2(1, 0.45f), 13, 2, seed) - 0.57f) / 6, Color::Hex(rgb));
    };
    return Over(blotch(1, 0x22281c), Over(blotch(5, 0xb5a572), blotch(9, 0x3d4a27)));
}

Color Tiger(Vec2 p) {
    const float wander = FractalNoise(p, 6, 2, 3);
    // Where the slower zigzag is 0 the threshold is 1.02, above the other's peak of 1, so a stripe
    // thins out there; where it is 1 the threshold falls to 0.47.
    return Inside((Zigzag(p.x * 15 + wander * 1.6f + p.y) - 1.02f + 0.55f * Zigzag(p.y * 1.5f + wander * 0.7f)) / 25,
                  kInk);
}

Color Lightning(Vec2 p) {
    const float bolt = p.y - 0.28f + (glm::fract(p.x * 4) - 0.5f) * 0.16f;
    const Color yellow = Color::Hex(0xffe01f);
    return Over(Inside(0.085f * (1.02f - p.x) - std::abs(bolt), yellow),
                Inside(p.y - 0.93f + 0.07f * glm::fract(p.x * 5), yellow));
}

Color Hazard(Vec2 p) {
    const Color stripe = Inside((Zigzag(p.x * 11 - p.y * 3) - 0.5f) / 12, kInk);
    // Inside scales the alpha that the stripes already have, so the gaps between them stay clear
    // within both zones.
    return Inside(std::max(0.27f - p.y, p.y - 0.8f), stripe);
}

Color Rust(Vec2 p) {
    // The lower body rusts more easily: at y 0 the noise has to pass 0.32, at y 0.3 it has to pass
    // 0.54.
    const float decay = FractalNoise(p * Vec2(1, 0.5f), 9, 4, 7) + 0.22f * InverseLerp(0.3f, 0, p.y) - 0.54f;
    return Inside(decay / 9, Lerp(Color::Hex(0xa85a26), Color::Hex(0x4a2616), decay * 6));
}

Color Surf(Vec2 p) {
    const float crest = 0.26f + 0.07f * std::sin(p.x * 26 + std::sin(p.x * 26)) - p.y;
    return Over(Inside(crest - 0.13f, Color::Hex(0x123d86)),
                Over(Inside(crest - 0.035f, Color::Hex(0x1e88d6)), Inside(crest, kChalk)));
}

Color Pixels(Vec2 p) {
    const IVec2 cell = Even(p) / 0.085f;
    const Color color = Lerp(Color::Hex(0x19e3ff), Color::Hex(0xff2fb4), Hash(cell.x, cell.y, 2));
    // Cells thin out towards the nose: column 6 needs a hash over 0.25, column 12 one over 0.5.
    return color.WithAlpha(Hash(cell.x, cell.y) > static_cast<float>(cell.x) / 24 ? 1 : 0);
}

Color Pinstripe(Vec2 p) {
    const Color gold = Color::Hex(0xe8bd55);
    return Over(Band(p.y, 0.385f, 0.41f, gold),
                Over(Inside(0.39f - p.y, Color::Hex(0xf0e6cc)), Band(p.y, 0.985f, 1.1f, gold)));
}

Color Slime(Vec2 p) {
    const float drip = 0.42f - 0.34f * Square(TilingNoise({p.x, 0}, {42, 1}, 4));
    return Inside(p.y - drip, Lerp(Color::Hex(0x58c41c), Color::Hex(0xa5f53a), FractalNoise(p, 10, 2)));
}

Color Jaws(Vec2 p) {
    const float gape = std::min((p.x - 0.3f) * 0.7f, 0.22f) - std::abs(p.y - 0.25f);
    // The zigzag eats into the red but not into the white beneath it, which leaves the teeth; the
    // outer 0.015 stays ink, as a lip.
    const Color mouth =
        Over(Inside(gape - 0.015f - 0.1f * Zigzag(p.x * 22), Color::Hex(0xb3121b)), Inside(gape - 0.015f, kChalk));
    return Inside(0.48f - p.y, Over(mouth, Inside(gape, kInk)));
}

struct Design {
    Color (*pattern)(Vec2);
    uint32_t paint;
    int price;
};

const std::map<std::string_view, Design> kDesigns = {
    {"stripes", {Stripes, 0x1c56c9, 0}},     {"rust", {Rust, 0x6fa5a0, 0}},
    {"pinstripe", {Pinstripe, 0x5e1224, 0}}, {"taxi", {Taxi, 0xffc414, 300}},
    {"hazard", {Hazard, 0xffc414, 300}},     {"surf", {Surf, 0xff9b3d, 300}},
    {"flag", {Flag, 0xd61f1f, 400}},         {"camouflage", {Camouflage, 0x66763c, 400}},
    {"patrol", {Patrol, 0x17181c, 500}},     {"rally", {Rally, 0xf2f2f0, 500}},
    {"tiger", {Tiger, 0xff8a14, 500}},       {"lightning", {Lightning, 0x4a1fa8, 500}},
    {"slime", {Slime, 0x3a1a5c, 600}},       {"jaws", {Jaws, 0x5f7180, 600}},
    {"pixels", {Pixels, 0x15162b, 700}},     {"flames", {Flames, 0x17181c, 800}},
};

CarSkin MakeSkin(const std::string& name) {
    const auto found = kDesigns.find(name);
    if (found == kDesigns.end()) throw std::runtime_error("There is no skin \"" + name + "\"");
    const Design& design = found->second;
    const Color paint = Color::Hex(design.paint);
    // Captures copies, `design` included, because the painting can happen after this call has
    // returned. It shows the pattern from x 0.25 to 0.8.
    const auto swatch = [=](const Vec2& place) {
        return Over(design.pattern({Lerp(0.25f, 0.8f, place.x), place.y}), paint);
    };
    return {name, PaintTexture(512, 256, design.pattern, {.mipmaps = true}), PaintTexture(128, 128, swatch, {}), paint,
            design.price};
}

}  // namespace

std::vector<CarSkin> CarSkins(const nlohmann::json& look) {
    // Cars that offer the same skin share its textures.
    static std::map<std::string, CarSkin> made;
    std::vector<CarSkin> skins;
    for (const std::string& name : ReadCarLook(look).skins) {
        // The new skin is an argument of `emplace`, so without this check it would be made again
        // for names already in the map.
        if (!made.contains(name)) made.emplace(name, MakeSkin(name));
        skins.push_back(made.at(name));
    }
    return skins;
}

}  // namespace content
