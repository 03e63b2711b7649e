#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace content {

/// A closed outline or an open profile in a plane.
using Outline = std::vector<engine::Vec2>;
/// A row of points in space.
using Path = std::vector<engine::Vec3>;

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);

/// Triangles that fill a flat loop, which may be concave, and run the same way round.
std::vector<uint32_t> FillLoop(const Path& loop);

/// Positions and one triangle list of a skin over sections of equal length; see MeshBuilder::Loft.
engine::MeshData Skin(const std::vector<Path>& sections, bool closed, bool capped);

/// Gives a shape of one triangle list its normals, splitting the vertices where faces meet at more than `crease`
/// degrees, and texture coordinates projected along each face's main axis from `toTexture` times its positions.
engine::MeshData Creased(const engine::MeshData& shape, float crease, const engine::Mat4& toTexture);

}  // namespace content
