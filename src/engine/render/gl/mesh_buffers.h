#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// What differs between the copies of a mesh in one draw.
struct Instance {
    Vec4 rows[3];  ///< Of the matrix to the world.
    Vec4 tint;
    Vec4 emission;  ///< w: 1 where fog applies.
};

/// A mesh on the device, with the coarser versions of it that have been asked for.
class MeshBuffers {
public:
    static constexpr int kCoarsestLevel = 4;

    /// Up to date with `mesh`.
    static MeshBuffers& Of(const Mesh& mesh);
    /// The coarsest level that strays from the mesh by no more than `error`, in its own units. Level 0 is exact.
    static int LevelFor(float error);

    /// Draws `count` instances from `first` of the buffer `instances`, and returns the number of triangles.
    size_t Draw(const Mesh& mesh, size_t subMesh, int level, const Buffer& instances, size_t first, size_t count);

private:
    struct Level {
        Buffer indices;
        std::vector<size_t> starts;  ///< Of each sub-mesh, and the end of the last.
        uint32_t revision;           ///< Of the mesh when it was made.
        int64_t frame;
    };

    void UploadVertices(const MeshData& data);
    const Level& BindLevel(const Mesh& mesh, int level);

    VertexArray _layout;
    Buffer _vertices;
    std::optional<Level> _levels[kCoarsestLevel + 1];
    uint32_t _revision = 0;
    uint32_t _topologyRevision = 0;
};

}  // namespace engine::gl
