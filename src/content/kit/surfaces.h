#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace content {

/// What a mesh is made of. The patterns are pale and take their colour from the mesh's tint, so that each level has its
/// own palette; they expect texture coordinates in metres, as MeshBuilder gives.
enum class Surface {
    Plain,    ///< No texture: the cheapest to draw.
    Glossy,   ///< Plain, under a clear coat.
    Bright,   ///< Plain and unlit: lamps, neon, portals.
    Beam,     ///< Adds light by the tint's alpha: shafts of light, shields.
    Marking,  ///< Plain paint that lies in the plane of a floor or wall.
    Asphalt,
    Concrete,  ///< Slabs of 4 m.
    Grass,
    Sand,
    Dirt,
    Rock,
    Bricks,
    Planks,
    Metal,    ///< Riveted plates of 1 m.
    Tiles,    ///< Squares of 1 m in two shades.
    Hazard,   ///< Yellow and black stripes: leave the tint white.
    Chequer,  ///< Black and white squares of 1 m.
    Crowd,    ///< Spectators in rows 1.6 m high, for upright faces: leave the tint white.
    Water,    ///< Glossy, drifting, and see-through by the tint's alpha.
};

/// Shared by everything of that surface, so that it all batches: copy it to change it.
const engine::MaterialPtr& SurfaceMaterial(Surface surface);

/// Tints that make the surfaces look like themselves.
namespace tint {
inline constexpr engine::Color kAsphalt{0.40f, 0.41f, 0.45f, 1};
inline constexpr engine::Color kConcrete{0.78f, 0.77f, 0.74f, 1};
inline constexpr engine::Color kGrass{0.45f, 0.70f, 0.28f, 1};
inline constexpr engine::Color kSand{0.93f, 0.80f, 0.55f, 1};
inline constexpr engine::Color kDirt{0.60f, 0.44f, 0.30f, 1};
inline constexpr engine::Color kRock{0.62f, 0.59f, 0.56f, 1};
inline constexpr engine::Color kBrick{0.78f, 0.40f, 0.30f, 1};
inline constexpr engine::Color kWood{0.76f, 0.56f, 0.34f, 1};
inline constexpr engine::Color kSteel{0.62f, 0.66f, 0.72f, 1};
inline constexpr engine::Color kWater{0.12f, 0.52f, 0.72f, 0.85f};
}  // namespace tint

/// A texture whose every pixel is `pattern` of its place, from (0, 0) to (1, 1). It is painted when first drawn, by
/// several threads at once.
engine::TexturePtr PaintTexture(int width, int height, std::function<engine::Color(const engine::Vec2&)> pattern,
                                engine::TextureSettings settings = engine::kTiling);

}  // namespace content
