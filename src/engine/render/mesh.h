#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/device_copy.h"

namespace engine {

namespace gl {
class MeshBuffers;
}

/// The contents of a mesh. Each vertex list is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Empty: worked out from the triangles.
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  ///< Multiply the material's colour. Empty: white.
    /// One triangle list for each material slot. A face's front is where its corners run clockwise, which is where
    /// cross(b - a, c - a) points.
    std::vector<std::vector<uint32_t>> subMeshes;

    /// Adds all of `other`, moved by `matrix`; its sub-meshes join those of the same index.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
    /// Adds one sub-mesh of `other` and the vertices it uses, moved by `matrix`, to the sub-mesh `into`.
    void AppendSubMesh(const MeshData& other, size_t subMesh, const Mat4& matrix, size_t into);
    /// Each vertex gets the mean, by area, of the faces that use it: split vertices keep their crease.
    void RecalculateNormals();
    /// The triangles of every sub-mesh in one list.
    std::vector<uint32_t> AllIndices() const;
    size_t TriangleCount() const;
};

/// Triangles in ordinary memory. They reach the graphics device when first drawn, and again after each change.
class Mesh {
public:
    /// Throws std::invalid_argument for lists of unequal length or an index out of range.
    explicit Mesh(MeshData data, std::string name = {});

    const std::string& Name() const { return _name; }
    const MeshData& Data() const { return _data; }
    const std::vector<Vec3>& Positions() const { return _data.positions; }
    size_t VertexCount() const { return _data.positions.size(); }
    size_t SubMeshCount() const { return _data.subMeshes.size(); }
    const Bounds& LocalBounds() const { return _bounds; }

    /// Moves the vertices, whose number must stay. The bounds follow; the normals wait for RecalculateNormals.
    void SetPositions(std::span<const Vec3> positions);
    void RecalculateNormals();
    void SetData(MeshData data);

    /// Counts every change.
    uint32_t Revision() const { return _revision; }
    /// Counts the changes that may have touched the triangles.
    uint32_t TopologyRevision() const { return _topologyRevision; }

    DeviceCopy<gl::MeshBuffers> buffers;

private:
    std::string _name;
    MeshData _data;
    Bounds _bounds;
    uint32_t _revision = 0;
    uint32_t _topologyRevision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

inline MeshPtr MakeMesh(MeshData data, std::string name = {}) {
    return std::make_shared<Mesh>(std::move(data), std::move(name));
}

}  // namespace engine
