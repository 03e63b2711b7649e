/*
 * Bakes the floor of one square navigation tile from loose triangles into the bytes of a Detour
 * tile. BakeTile lays out a field of cells that overlaps the neighbouring tiles, then takes the
 * triangles through Recast: solid columns, filters, open space, regions, contours, polygons and
 * height detail. Stages read what earlier ones produced, so their order is fixed. A failed stage
 * or a tile without floor ends in an empty BakedTile.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine::navigation {
namespace {

constexpr float kCellHeight = 0.2f;
// Detour stores at most six corners per polygon, so a larger number would make the packing fail.
constexpr int kCornersPerPolygon = 6;

template <auto Allocate, auto Free>
auto Make() {
    return std::unique_ptr<std::remove_pointer_t<decltype(Allocate())>, decltype(Free)>(Allocate(), Free);
}

int RadiusCells(const NavMeshSettings& settings) { return CeilToInt(settings.agentRadius / settings.cellSize); }
// Erosion treats the edge of the field as a wall. The border is wider than the radius so that this
// false loss stays outside the tile: radius 0.5 with cells of 0.3 gives 2 + 3 = 5 cells.
int BorderCells(const NavMeshSettings& settings) { return RadiusCells(settings) + 3; }

/// Only the front of a level face is floor.
void Rasterize(rcContext& context, std::span<const Vec3> corners, const NavMeshSettings& settings, int climb,
               rcHeightfield& solid) {
    // A unit normal's y is the cosine of the face's tilt: a limit of 45 degrees gives 0.71, and a
    // face at 60 degrees, with 0.5, is no floor.
    const float leastUpward = std::cos(settings.maxSlope * kDegToRad);
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 normal = Normalized(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                            normal.y >= leastUpward ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, climb);
    }
}

void KeepInside(const Bounds& field, rcCompactHeightfield& open) {
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const Vec3 place{open.bmin[0] + (static_cast<float>(x) + 0.5f) * open.cs, field.Center().y,
                             open.bmin[2] + (static_cast<float>(z) + 0.5f) * open.cs};
            const rcCompactCell& cell = open.cells[x + z * open.width];
            if (!field.Contains(place)) std::fill_n(open.areas + cell.index, cell.count, RC_NULL_AREA);
        }
    }
}

BakedTile Pack(IVec2 tile, rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const NavMeshSettings& settings) {
    // Recast leaves the flags at zero, and Detour's default query filter passes no polygon without
    // a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;

    BakedTile baked;
    unsigned char* bytes = nullptr;
    if (dtCreateNavMeshData(&params, &bytes, &baked.size)) baked.bytes.reset(bytes);
    return baked;
}

}  // namespace

float TileBorder(const NavMeshSettings& settings) {
    return static_cast<float>(BorderCells(settings)) * settings.cellSize;
}

BakedTile BakeTile(IVec2 tile, std::span<const Vec3> corners, const Bounds& field, const NavMeshSettings& settings) {
    if (corners.empty()) return {};
    const int border = BorderCells(settings);
    const int side = kTileCells + 2 * border;
    // Headroom rounds up and climb rounds down, so both err on the strict side: 1.9 becomes 10
    // cells, 0.5 becomes 2. Recast needs at least 3 cells of headroom.
    const int headroom = std::max(CeilToInt(settings.agentHeight / kCellHeight), 3);
    const int climb = FloorToInt(settings.maxClimb / kCellHeight);
    const Vec2 low = Vec2(tile * kTileCells - border) * settings.cellSize;
    const Vec2 high = low + static_cast<float>(side) * settings.cellSize;
    const Vec3 min{low.x, field.min.y, low.y};
    const Vec3 max{high.x, field.max.y, high.y};

    rcContext context(false);
    const auto solid = Make<rcAllocHeightfield, rcFreeHeightField>();
    if (!rcCreateHeightfield(&context, *solid, side, side, &min.x, &max.x, settings.cellSize, kCellHeight)) return {};
    Rasterize(context, corners, settings, climb, *solid);
    // Turns low obstacles such as kerbs into floor. It must run before the headroom filter, or it
    // could bring back floor that is too low to stand on.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const auto open = Make<rcAllocCompactHeightfield, rcFreeCompactHeightfield>();
    if (!rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open)) return {};
    rcErodeWalkableArea(&context, RadiusCells(settings), *open);
    // Cutting before the erosion would cost the floor another agent radius along the field's edge.
    KeepInside(field, *open);

    constexpr int kLeastRegionCells = 16;
    constexpr int kMergedRegionCells = 400;
    constexpr float kEdgeErrorCells = 1.3f;
    const auto contours = Make<rcAllocContourSet, rcFreeContourSet>();
    const auto polygons = Make<rcAllocPolyMesh, rcFreePolyMesh>();
    const auto detail = Make<rcAllocPolyMeshDetail, rcFreePolyMeshDetail>();
    // Stops at the first failure. Monotone regions need no distance field. The contours are
    // counted because a tile without floor passes that stage with none.
    const bool isBuilt =
        rcBuildRegionsMonotone(&context, *open, border, kLeastRegionCells, kMergedRegionCells) &&
        rcBuildContours(&context, *open, kEdgeErrorCells, 0, *contours) && contours->nconts > 0 &&
        rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *open, 8 * settings.cellSize, 2 * kCellHeight, *detail);
    return isBuilt ? Pack(tile, *polygons, *detail, settings) : BakedTile{};
}

}  // namespace engine::navigation
