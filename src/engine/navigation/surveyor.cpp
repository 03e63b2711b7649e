/*
 * Keeps a tiled Detour mesh in step with the scene and searches it. Update compares the builder's
 * box and the triangles of each source with what it remembers, queues the tiles that differ, and
 * bakes from the front of that queue. Searches first snap their points to polygons through Locate.
 * The first Update has to come before any search, because it copies the settings and initialises
 * the mesh and the query; Current sees to that.
 */
#include "engine/navigation/surveyor.h"

#include "engine/core/parallel.h"
#include "engine/navigation/tile_baker.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine::navigation {
namespace {

constexpr size_t kTilesPerFrame = 1;  ///< One takes a few milliseconds.
constexpr int kMostTiles = 4096;
constexpr int kMostPolygonsPerTile = 1024;
// Sizes the buffers for both polygons and corners, so a longer path is cut off here.
constexpr int kLongestPath = 512;
/// A goal off the mesh is looked for this near, and failing that this far.
constexpr Vec3 kNearReach{4};
constexpr Vec3 kFarReach{100};

// Boxes that do not meet give a min above the max, which MarkTiles takes as nothing to mark.
Bounds Intersection(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool AreSame(const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; }

}  // namespace

Surveyor* Surveyor::Current() {
    // A search may come before the builder's first frame, and then builds the whole mesh here.
    if (_current && _current->_updates == 0) _current->Update();
    return _current;
}

Surveyor::Surveyor(const NavMeshBuilder& builder) : _builder(builder) { _current = this; }

Surveyor::~Surveyor() {
    // A newer surveyor may have taken over already, and must stay current.
    if (_current == this) _current = nullptr;
}

void Surveyor::Update() {
    const bool isFirst = _updates++ == 0;
    if (isFirst) {
        // Copied once, since the tile grid and the mesh are laid out from them; later changes
        // count only when the builder is enabled again. The lower limit keeps the tile side, a
        // divisor in MarkTiles, above zero.
        _settings = _builder.settings;
        _settings.cellSize = std::fmax(_settings.cellSize, 0.05f);
        const float side = kTileCells * _settings.cellSize;
        const dtNavMeshParams params{{0, 0, 0}, side, side, kMostTiles, kMostPolygonsPerTile};
        _mesh.init(&params);
        _query.init(&_mesh, 4 * kLongestPath);
    }
    // The field goes first because WatchSources clips to it. Both fill the queue before its size
    // is read for the first, complete bake.
    WatchField();
    WatchSources();
    Bake(isFirst ? _staleTiles.size() : kTilesPerFrame);
}

void Surveyor::WatchField() {
    if (!IsFinite(_builder.size)) return;
    const Bounds field = Bounds::Around(_builder.Object().Position(), glm::max(_builder.size, Vec3(0)));
    if (AreSame(field, _field)) return;
    const Bounds before = std::exchange(_field, field);

    // Tiles that lie wholly inside both the old field and the new are as they were.
    const bool isSameHeight = before.min.y == field.min.y && before.max.y == field.max.y;
    const Bounds common = Intersection(before, field);
    // Only tiles queued by this call may be dropped again below. Those already waiting are stale
    // for another reason, even if they lie inside both fields.
    const auto waiting = static_cast<ptrdiff_t>(_staleTiles.size());
    // The old field is marked too, so that tiles left outside the new one are baked again without
    // triangles and vanish.
    MarkTiles(before);
    MarkTiles(field);
    const auto isUntouched = [&](Tile tile) {
        const Bounds bounds = TileBounds(tile);
        return isSameHeight && common.Contains(bounds.min) && common.Contains(bounds.max);
    };
    _staleTiles.erase(std::remove_if(_staleTiles.begin() + waiting, _staleTiles.end(), isUntouched), _staleTiles.end());
}

void Surveyor::WatchSources() {
    for (const NavMeshSource* source : sources) {
        const SceneObject& object = source->Object();
        Survey& survey = _surveys[{source->Id().index, source->Id().generation}];
        // Stamped before the early exit; otherwise an unchanged source would be swept out below as
        // gone.
        survey.lastSeen = _updates;
        if (survey.poseVersion == object.PoseVersion() && survey.treeVersion == object.TreeVersion()) continue;

        Survey fresh{object.PoseVersion(), object.TreeVersion(), {}, {}, _updates};
        for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
            if (collider->IsEnabled() && !collider->IsTrigger()) collider->AppendTriangles(fresh.corners);
        }
        for (const Vec3& corner : fresh.corners) fresh.bounds.Include(corner);
        // The versions can change while the triangles stay the same, and then no tile is baked. If
        // they differ, the old bounds are marked as well, to clear the place the source has left.
        if (fresh.corners != survey.corners) {
            MarkTiles(Intersection(survey.bounds, _field));
            MarkTiles(Intersection(fresh.bounds, _field));
        }
        survey = std::move(fresh);
    }
    std::erase_if(_surveys, [&](const auto& entry) {
        const bool isGone = entry.second.lastSeen != _updates;
        if (isGone) MarkTiles(Intersection(entry.second.bounds, _field));
        return isGone;
    });
}

void Surveyor::MarkTiles(const Bounds& bounds) {
    if (glm::any(glm::greaterThan(bounds.min, bounds.max))) return;
    const float side = kTileCells * _settings.cellSize;
    const float border = TileBorder(_settings);
    // Widened by the border because a tile is baked from triangles that far outside it. With a
    // side of 32 and a border of 3, bounds from x = 30 to 40 reach from tile 0 (27 / 32) to tile 1
    // (43 / 32).
    for (int z = FloorToInt((bounds.min.z - border) / side); z <= FloorToInt((bounds.max.z + border) / side); ++z) {
        for (int x = FloorToInt((bounds.min.x - border) / side); x <= FloorToInt((bounds.max.x + border) / side); ++x) {
            // A tile already waiting keeps its place in the queue and is not baked twice.
            if (std::ranges::find(_staleTiles, Tile{x, z}) == _staleTiles.end()) _staleTiles.emplace_back(x, z);
        }
    }
}

Bounds Surveyor::TileBounds(Tile tile) const {
    const float side = kTileCells * _settings.cellSize;
    const float border = TileBorder(_settings);
    const Vec2 corner = Vec2(tile.first, tile.second) * side;
    return {{corner.x - border, _field.min.y, corner.y - border},
            {corner.x + side + border, _field.max.y, corner.y + side + border}};
}

std::vector<Vec3> Surveyor::CornersIn(const Bounds& bounds) const {
    std::vector<Vec3> found;
    if (!bounds.Overlaps(_field)) return found;
    for (const auto& [id, survey] : _surveys) {
        if (!bounds.Overlaps(survey.bounds)) continue;
        // Three corners in a row make one triangle. The test uses the triangle's box, so some that
        // miss the tile are passed on too.
        for (auto corner = survey.corners.begin(); corner != survey.corners.end(); corner += 3) {
            const Bounds triangle{glm::min(corner[0], glm::min(corner[1], corner[2])),
                                  glm::max(corner[0], glm::max(corner[1], corner[2]))};
            if (bounds.Overlaps(triangle)) found.insert(found.end(), corner, corner + 3);
        }
    }
    return found;
}

void Surveyor::Bake(size_t mostTiles) {
    std::vector<BakedTile> baked(std::min(mostTiles, _staleTiles.size()));
    if (baked.empty()) return;
    // Each pass writes only its own elements of `baked`. The mesh itself is changed in the loop
    // after this, one tile at a time.
    ParallelFor(static_cast<int>(baked.size()), 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const Tile tile = _staleTiles[i];
            baked[i] = BakeTile({tile.first, tile.second}, CornersIn(TileBounds(tile)), _field, _settings);
        }
    });
    for (size_t i = 0; i < baked.size(); ++i) {
        // The old tile has to go first, as Detour refuses to add one where another stands. When
        // the bake gave no bytes, the place stays empty.
        _mesh.removeTile(_mesh.getTileRefAt(_staleTiles[i].first, _staleTiles[i].second, 0), nullptr, nullptr);
        auto& [bytes, size] = baked[i];
        // On success the mesh owns the bytes.
        if (bytes && dtStatusSucceed(_mesh.addTile(bytes.get(), size, DT_TILE_FREE_DATA, 0, nullptr))) {
            std::ignore = bytes.release();
        }
    }
    _staleTiles.erase(_staleTiles.begin(), _staleTiles.begin() + static_cast<ptrdiff_t>(baked.size()));
    // Rises once per batch, not per tile. It is shared by all surveyors, so it keeps counting when
    // a builder is replaced, and agents notice the new mesh.
    ++_revision;
}

Surveyor::Place Surveyor::Locate(Vec3 position, Vec3 reach) const {
    Place place;
    // Positions that are not finite never reach Detour; the polygon stays 0, which callers read as
    // nothing found.
    if (IsFinite(position + reach))
        _query.findNearestPoly(&position.x, &reach.x, &_filter, &place.polygon, &place.point.x);
    return place;
}

std::optional<Vec3> Surveyor::NearestPoint(Vec3 position, Vec3 reach) const {
    const Place place = Locate(position, reach);
    return place.polygon ? std::optional(place.point) : std::nullopt;
}

std::vector<Vec3> Surveyor::FindPath(Vec3 from, Vec3 to) const {
    const Place start = Locate(from, kNearReach);
    Place goal = Locate(to, kNearReach);
    // Only the goal gets the wider search. A start off the mesh gives an empty path.
    if (!goal.polygon) goal = Locate(to, kFarReach);
    if (!start.polygon || !goal.polygon) return {};

    // The search over big polygons can pick a chain that bends where nothing is in the way.
    std::array<dtPolyRef, kLongestPath> polygons{};
    int polygonCount = 0;
    float clearShare = 0;
    Vec3 wallNormal;
    _query.raycast(start.polygon, &start.point.x, &goal.point.x, &_filter, &clearShare, &wallNormal.x, polygons.data(),
                   &polygonCount, kLongestPath);
    // Detour reports a huge share when the ray meets no wall. The last polygon is compared too,
    // because the ray ignores height and could end on another level above or below the goal.
    if (clearShare > 1 && polygonCount > 0 && polygons[polygonCount - 1] == goal.polygon) return {goal.point};

    // If the goal cannot be reached, Detour returns the chain to the nearest polygon it found, and
    // the path ends there.
    _query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &_filter, polygons.data(),
                    &polygonCount, kLongestPath);
    std::vector<Vec3> corners(kLongestPath);
    int cornerCount = 0;
    _query.findStraightPath(&start.point.x, &goal.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                            nullptr, &cornerCount, kLongestPath);
    if (cornerCount == 0) return {};
    // The first corner is the start itself, so a path with that corner alone comes back empty.
    return {corners.begin() + 1, corners.begin() + cornerCount};
}

}  // namespace engine::navigation
