/*
 * Builds the parts of a steelworks as meshes, and puts one of them, the pouring ladle, into the
 * scene with its moving extras. A PropBuilder carries state from call to call: the surface of Of,
 * the colour of Tint and the frame of At hold for the shapes that follow, so the order of calls
 * matters. MoltenSteel supplies both the still melt and the falling stream. AddLadle alone touches
 * the scene; the other public functions return a Prop for the caller to place.
 */
#include "content/props/foundry.h"

#include "content/effects/battle_effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/noise.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kIron = Color::Hex(0x4B4E5E);
constexpr Color kRust = Color::Hex(0x9A5238);
constexpr Color kCraneYellow = Color::Hex(0xE8A317);
constexpr Color kGlow = Color::Hex(0xFF9A2E);
constexpr Color kWhiteHot = Color::Hex(0xFFE98A);
// Towers, walls and shafts start this far below a prop's origin, so their lower ends stay hidden
// when the origin is at the melt's surface.
constexpr float kFooting = -8;

// The texture is painted on the first call and shared by later ones. Tiling and drift belong to
// the material, so the melt and the stream can flow at different speeds.
MaterialPtr MoltenSteel(Vec2 metresPerRepeat, Vec2 drift) {
    static const TexturePtr texture = PaintTexture(256, 256, [](const Vec2& at) {
        // The distance of the noise from its middle value draws thin winding veins where it is
        // near 0. The colour is white-hot at 0 and would be full glow at 0.04, but crust starts to
        // cover it at 0.03 and has full weight at about 0.09. From 0.1 to 0.21 the crust itself
        // darkens.
        const float fromVein = std::abs(FractalNoise(at, 5, 3, 7) - 0.5f);
        const Color crust = Lerp(Color::Hex(0xF2500F), Color::Hex(0x8E1A0C), (fromVein - 0.1f) * 9);
        return Lerp(Lerp(kWhiteHot, kGlow, fromVein * 25), crust, (fromVein - 0.03f) * 16);
    });
    return MakeMaterial(
        {.shading = Shading::Unlit, .texture = texture, .tiling = 1.f / metresPerRepeat, .scroll = drift});
}

/// Two chords with a zigzag between them.
void AddLattice(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 across, int bays) {
    mesh.Beam(from, to, Vec2{0.8f}).Beam(from + across, to + across, Vec2{0.8f});
    // Even nodes lie on the first chord and odd ones on the second, so an even number of bays
    // brings the zigzag back to the chord it started from.
    const auto node = [&](int i) { return Lerp(from, to, static_cast<float>(i) / bays) + across * (i % 2 * 1.f); };
    for (int i = 0; i < bays; ++i) mesh.Cylinder(node(i), node(i + 1), 0.28f, 3);
}

Prop LadleCrane() {
    PropBuilder crane;
    crane.Of(Surface::Plain, kCraneYellow);
    // The second chord is 5 m further along +x, so the towers span -22 to -17 and 17 to 22, which
    // is symmetrical although the two start values are not.
    for (const float x : {-22.f, 17.f}) AddLattice(crane, {x, kFooting, 6}, {x, 50, 6}, kRight * 5.f, 10);
    AddLattice(crane, {-24, 50, 6}, {24, 50, 6}, kUp * 5.f, 10);
    crane.Of(Surface::Plain, kIron);
    for (const float x : {-11.5f, 11.5f}) crane.Beam({x, 50, 6}, {x, 29, 6}, {1.2f, 2.4f});
    crane.Cylinder({-13, 30, 6}, {13, 30, 6}, 1.6f);

    // This frame tips the ladle by 52 degrees about the axle, and holds for its bands and metal
    // too. The inner lip, 9.4 m out and 9 m up, comes to about y 28 and z -7, where the stream of
    // AddLadle runs over it. Change the tilt or the pivot and the stream's points must move as
    // well.
    crane.Of(Surface::Metal, kRust).At({0, 30, 6}, {-52, 0, 0});
    // The last two points turn back inward, which gives the lip its thickness. The metal at 7.6 m
    // closes the opening below it.
    crane.Lathe({{0, -11}, {7, -10}, {9, -6}, {10.4f, 9}, {9.4f, 9}, {9.2f, 7}}, 16);
    crane.Of(Surface::Plain, kIron).Torus({0, 8.6f, 0}, 10.3f, 0.8f).Torus({0, -4, 0}, 9.3f, 0.6f);
    crane.Of(Surface::Bright, kWhiteHot).Ring({0, 7.6f, 0}, 0, 6).Tint(kGlow).Ring({0, 7.6f, 0}, 6, 9.4f);
    return crane.Finish("Ladle", {.castsShadow = false});
}

}  // namespace

// Filled in without a PropBuilder, because its material is not one of the Surface kinds. The plane
// has eight cells along a side whatever its size.
Prop Melt(float size) {
    return {.name = "Melt",
            .mesh = MeshBuilder{}.Cells(size / 8).Plane({}, Vec2{size}).Build(),
            .materials = {MoltenSteel(Vec2{46}, {0.012f, 0.02f})},
            .traits = {.castsShadow = false}};
}

Prop BlastFurnace() {
    PropBuilder furnace;
    furnace.Of(Surface::Metal, kRust).Lathe({{11, kFooting}, {11, 9}, {13, 15}, {8, 34}, {4, 38}, {3.5f, 45}}, 12);
    furnace.Of(Surface::Plain, kIron).Torus({0, 15, 0}, 14, 1.6f, 12).Torus({0, 30, 0}, 9.6f, 0.7f, 12);
    // The pipe starts inside the stack and ends inside the sphere on the side vessel, so neither
    // end shows.
    furnace.Tube({{0, 36, 0}, {10, 43, 0}, {20, 38, 0}, {22, 24, 0}}, 1.7f);
    furnace.Of(Surface::Metal, Color::Hex(0x8E93A6)).Cylinder({22, kFooting, 0}, {22, 22, 0}, 6).Sphere({22, 22, 0}, 6);
    furnace.Of(Surface::Bricks, tint::kBrick).Box({0, 0, -10}, {13, 18, 5});
    // The brick front ends at z -12.5. The glow reaches -12.6 and the white-hot core -12.75, so
    // each layer stands clear of the one behind it.
    furnace.Of(Surface::Bright, kGlow).Box({0, 0, -12.5f}, {8, 13, 0.2f}).Ring({0, 45, 0}, 0, 3.5f);
    furnace.Tint(kWhiteHot).Box({0, -1, -12.6f}, {5, 11, 0.3f});
    return furnace.Finish("BlastFurnace", {.castsShadow = false});
}

Prop Chimney(float height) {
    constexpr int kBands = 8;
    PropBuilder chimney;
    const auto radius = [](int band) { return Lerp(4.6f, 2.6f, static_cast<float>(band) / kBands); };
    // Neighbouring bands share a level and a radius, so they join without a step. A height of 40
    // gives eight bands of 6 m, since the shaft starts at -8.
    const auto level = [=](int band) { return kUp * Lerp(kFooting, height, static_cast<float>(band) / kBands); };
    for (int band = 0; band < kBands; ++band) {
        // Bands 4 and 6 are pale and the others red, so the stripes are in the upper half only.
        chimney.Of(Surface::Plain, band > 3 && band % 2 == 0 ? Color::Hex(0xEDE6DC) : Color::Hex(0xB5412F));
        chimney.Cone(level(band), level(band + 1), radius(band), radius(band + 1), 10);
    }
    return chimney.Finish("Chimney", {.castsShadow = false});
}

Prop Mill(const Color& walls) {
    constexpr float kBay = 12;
    constexpr float kEaves = 17;
    PropBuilder mill;
    mill.Of(Surface::Bricks, walls).Box({0, (kEaves + kFooting) / 2, 0}, {5 * kBay, kEaves - kFooting, 24});
    for (int bay = -2; bay <= 2; ++bay) {
        mill.Of(Surface::Plain, kIron).At({bay * kBay, kEaves, 0}).Extrude({{-6, 0}, {6, 0}, {6, 6}}, 25);
        mill.Of(Surface::Bright, Color::Hex(0xFFD27A));
        // The frame set for the roof still holds, so these heights count down from the eaves: -4
        // is 13 m up. The panes are 0.1 m in front of the wall at z -12.
        for (const float x : {-2.2f, 2.2f})
            mill.Sign({x, -4, -12.1f}, {3.4f, 3}).Sign({x, -8.6f, -12.1f}, {3.4f, 5.4f});
    }
    return mill.Finish("Mill", {.castsShadow = false});
}

Prop Gantry(float span, float height) {
    PropBuilder gantry;
    gantry.Of(Surface::Plain, Color::Hex(0x3F7F8C));
    AddLattice(gantry, {-span / 2, height, 0}, {span / 2, height, 0}, kUp * 4.f, 28);
    for (const float x : {-span / 2, span / 2}) gantry.Beam({x, kFooting, 0}, {x, height + 4.5f, 0}, Vec2{1.3f});
    return gantry.Finish("Gantry", {.castsShadow = false});
}

void AddLadle(const Scenery& scenery, const Place& place) {
    // Both the end of the stream and the source of the sparks. It is 3 m below the origin, so the
    // open end of the tube is hidden in a melt at that level.
    constexpr Vec3 kSplash{0, -3, -12.5f};
    SceneObject& ladle = scenery.Add(LadleCrane(), place);
    const MeshPtr stream =
        MeshBuilder{}.Tube({{0, 30, -5}, {0, 27.5f, -8.6f}, {0, 21, -11}, {0, 10, -12.2f}, kSplash}, 2, 8).Build();
    const MaterialPtr flowing = MoltenSteel({14, 70}, {0, 0.5f});
    flowing->color = kWhite.Shaded(1.6f);
    // The stream is a child with no offset, so its points are in the crane's coordinates. It needs
    // its own object for its own material.
    AddMesh(ladle.AddChild("Stream"), stream, flowing).castShadows = false;
    AddParticles(ladle,
                 {.look = ParticleLook::Spark,
                  .rate = 60,
                  .lifetime = 2.6f,
                  .size = 0.5f,
                  .speed = 24,
                  .variation = 0.6f,
                  .spread = 50,
                  .gravity = 13,
                  .color = kWhiteHot,
                  .endColor = kGlow},
                 kSplash);
}

}  // namespace content
