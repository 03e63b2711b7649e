#pragma once

#include <memory>
#include <span>

#include <DetourAlloc.h>

#include "engine/core/bounds.h"
#include "engine/navigation/nav_mesh.h"

/// The side of engine/navigation that talks to Recast and Detour.
namespace engine::navigation {

inline constexpr int kTileCells = 64;

struct BakedTile {
    std::unique_ptr<unsigned char, decltype([](unsigned char* bytes) { dtFree(bytes); })> bytes;  ///< Null: no floor.
    int size = 0;
};

/// How far outside a tile geometry still shapes it, in metres.
float TileBorder(const NavMeshSettings& settings);

/// Turns triangles, three corners each, into the walkable polygons of one tile, kept inside `field`. Any thread may
/// call it.
BakedTile BakeTile(IVec2 tile, std::span<const Vec3> corners, const Bounds& field, const NavMeshSettings& settings);

}  // namespace engine::navigation
