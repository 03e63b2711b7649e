/*
 * Joins, checks and measures triangle meshes in main memory. The Append methods of MeshData copy
 * transformed vertices and renumber the triangles to match. Mesh::SetData validates what it is
 * given, so that later steps can use the indices unchecked. SetPositions, RecalculateNormals and
 * SetData each raise the revision that MeshBuffers compares to know when to send vertices again;
 * SetData also raises the topology revision, which discards the index lists there.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr uint32_t kUnused = ~0u;

/// Keeps an optional vertex list as long as the positions once either mesh has it.
template <typename T>
void AppendAttribute(std::vector<T>& to, size_t countBefore, const std::vector<T>& from,
                     const std::vector<uint32_t>& picked, const T& absent) {
    if (to.empty() && from.empty()) return;
    // If three vertices had no uvs and the new ones do, three `absent` values go in first, so that
    // every entry keeps its vertex's index.
    to.resize(countBefore, absent);
    for (const uint32_t index : picked) to.push_back(from.empty() ? absent : from[index]);
}

void AppendVertices(MeshData& to, const MeshData& from, const std::vector<uint32_t>& picked, const Mat4& matrix) {
    const size_t first = to.positions.size();
    for (const uint32_t index : picked) to.positions.emplace_back(matrix * Vec4(from.positions[index], 1));
    AppendAttribute(to.uvs, first, from.uvs, picked, Vec2(0));
    AppendAttribute(to.colors, first, from.colors, picked, Color{1, 1, 1, 1});
    AppendAttribute(to.normals, first, from.normals, picked, Vec3(0, 1, 0));

    // Normals need the inverse transpose to stay upright under uneven scale. Stretching x by 2
    // turns the edge (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0), still
    // at right angles. The matrix must therefore be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (size_t i = first; i < to.normals.size(); ++i) to.normals[i] = Normalized(normalMatrix * to.normals[i]);
}

/// A mirroring matrix would turn the faces inside out, so it reverses their corners.
template <typename Renumber>
void AppendTriangles(std::vector<uint32_t>& to, const std::vector<uint32_t>& from, const Mat4& matrix,
                     Renumber renumber) {
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    // `to` and `from` must be different lists, or the end would move away as the loop appends.
    for (size_t i = 0; i + 2 < from.size(); i += 3) {
        to.push_back(renumber(from[i]));
        to.push_back(renumber(from[mirrored ? i + 2 : i + 1]));
        to.push_back(renumber(from[mirrored ? i + 1 : i + 2]));
    }
}

// Normals, uvs and colours may each be empty, but otherwise need one entry for every position.
void Validate(const MeshData& data, const std::string& name) {
    const size_t count = data.positions.size();
    for (const size_t length : {data.normals.size(), data.uvs.size(), data.colors.size()}) {
        if (length != 0 && length != count)
            throw std::invalid_argument("Mesh '" + name + "' has vertex lists of unequal length");
    }
    for (const std::vector<uint32_t>& indices : data.subMeshes) {
        if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](uint32_t index) { return index >= count; }))
            throw std::invalid_argument("Mesh '" + name + "' has a broken triangle list");
    }
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    // Read before the vertices are added: with 4 already here, index 2 of `other` becomes 6.
    const auto first = static_cast<uint32_t>(positions.size());
    std::vector<uint32_t> all(other.positions.size());
    for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
    AppendVertices(*this, other, all, matrix);

    subMeshes.resize(std::max(subMeshes.size(), other.subMeshes.size()));
    for (size_t i = 0; i < other.subMeshes.size(); ++i)
        AppendTriangles(subMeshes[i], other.subMeshes[i], matrix, [&](uint32_t index) { return first + index; });
}

// Copies only the vertices that the sub-mesh uses, in the order its triangles first name them.
// With 10 vertices here, an unmirrored triangle (7, 3, 5) becomes (10, 11, 12), and a following
// (5, 3, 8) becomes (12, 11, 13). A `subMesh` out of range throws std::out_of_range.
void MeshData::AppendSubMesh(const MeshData& other, size_t subMesh, const Mat4& matrix, size_t into) {
    std::vector<uint32_t> renumbered(other.positions.size(), kUnused);
    std::vector<uint32_t> picked;
    subMeshes.resize(std::max(subMeshes.size(), into + 1));
    AppendTriangles(subMeshes[into], other.subMeshes.at(subMesh), matrix, [&](uint32_t index) {
        if (renumbered[index] == kUnused) {
            renumbered[index] = static_cast<uint32_t>(positions.size() + picked.size());
            picked.push_back(index);
        }
        return renumbered[index];
    });
    // Has to wait until the triangles are done, because the new numbers count from the old
    // positions.size().
    AppendVertices(*this, other, picked, matrix);
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const std::vector<uint32_t>& indices : subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3& a = positions[indices[i]];
            // Its length is twice the triangle's area, so large triangles weigh more in the sum at
            // a shared vertex.
            const Vec3 areaNormal = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
            for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += areaNormal;
        }
    }
    for (Vec3& normal : normals) {
        const float squared = glm::dot(normal, normal);
        // A vertex in no triangle, or whose triangles cancel out, points up instead of being
        // divided by zero.
        normal = squared > 0 ? normal / std::sqrt(squared) : Vec3(0, 1, 0);
    }
}

std::vector<uint32_t> MeshData::AllIndices() const {
    std::vector<uint32_t> all;
    for (const std::vector<uint32_t>& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

size_t MeshData::TriangleCount() const {
    size_t count = 0;
    for (const std::vector<uint32_t>& indices : subMeshes) count += indices.size() / 3;
    return count;
}

Mesh::Mesh(MeshData data, std::string name) : _name(std::move(name)) { SetData(std::move(data)); }

// Moves vertices without changing their number or the triangles. Normals stay as they were until
// RecalculateNormals is called.
void Mesh::SetPositions(std::span<const Vec3> positions) {
    if (positions.size() != VertexCount())
        throw std::invalid_argument("Mesh '" + _name + "' was given another number of vertices");
    // The span may be the mesh's own positions, which need no copying onto themselves.
    if (positions.data() != _data.positions.data()) std::ranges::copy(positions, _data.positions.begin());
    _bounds = BoundsOf(_data.positions);
    ++_revision;
}

void Mesh::RecalculateNormals() {
    _data.RecalculateNormals();
    ++_revision;
}

void Mesh::SetData(MeshData data) {
    // Checked before anything is replaced, so a mesh that is refused new data keeps its old.
    Validate(data, _name);
    _data = std::move(data);
    if (_data.normals.empty()) _data.RecalculateNormals();
    _bounds = BoundsOf(_data.positions);
    ++_revision;
    ++_topologyRevision;
}

}  // namespace engine
