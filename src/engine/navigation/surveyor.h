#pragma once

#include <map>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/bounds.h"
#include "engine/navigation/nav_mesh.h"

namespace engine::navigation {

/// The scene's nav mesh: it watches the sources, bakes the tiles that they change, and answers searches.
class Surveyor {
public:
    /// Every enabled source, in the order they came.
    static inline std::vector<NavMeshSource*> sources;

    /// The enabled builder's, with its first mesh built; null when there is none.
    static Surveyor* Current();

    explicit Surveyor(const NavMeshBuilder& builder);
    ~Surveyor();

    /// Notes what has changed, and bakes a few tiles.
    void Update();
    /// Changes with every baked tile.
    static uint32_t Revision() { return _revision; }

    /// Looks in a box of this half size.
    std::optional<Vec3> NearestPoint(Vec3 position, Vec3 reach) const;
    /// The corners of the shortest way, without its start. It ends as near to `to` as it can get.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    using Tile = std::pair<int, int>;

    /// What a source looked like when it was last seen.
    struct Survey {
        uint32_t poseVersion = 0;
        uint32_t treeVersion = 0;
        Bounds bounds;
        std::vector<Vec3> corners;
        int64_t lastSeen = 0;
    };
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    void WatchSources();
    void WatchField();
    void MarkTiles(const Bounds& bounds);
    Bounds TileBounds(Tile tile) const;
    std::vector<Vec3> CornersIn(const Bounds& bounds) const;
    void Bake(size_t mostTiles);
    Place Locate(Vec3 position, Vec3 reach) const;

    static inline Surveyor* _current = nullptr;
    static inline uint32_t _revision = 0;

    const NavMeshBuilder& _builder;
    NavMeshSettings _settings;
    Bounds _field;
    std::map<std::pair<uint32_t, uint32_t>, Survey> _surveys;  ///< By the source's life id.
    std::vector<Tile> _staleTiles;                             ///< The longest waiting first.
    int64_t _updates = 0;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace engine::navigation
