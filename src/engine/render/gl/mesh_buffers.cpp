/*
 * Sends a mesh's vertices and index lists to the device and draws instances of it at a chosen
 * level of detail. Of() compares revisions and must come before Draw(), which does not look for
 * new vertices itself. All levels share one vertex buffer and differ only in their index lists, so
 * a moved vertex shows in each of them at once. A level's index list is built when that level is
 * first drawn.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <meshoptimizer.h>

#include "engine/core/clock.h"

namespace engine::gl {

namespace {

// Must rise from level to level, since LevelFor stops at the first error that is too large.
constexpr float kLevelErrors[MeshBuffers::kCoarsestLevel + 1] = {0, 0.015f, 0.04f, 0.08f, 0.16f};
/// Trim lies in thin layers that pierce each other long before the outline suffers, so the surface is held much closer
/// than the error that a level allows.
constexpr float kSurfaceShare[MeshBuffers::kCoarsestLevel + 1] = {0, 0.2f, 0.25f, 0.35f, 0.5f};
/// A coarse level knows nothing of the dents made after it. It is made anew, but no more often than this.
constexpr int64_t kFramesBetweenRebuilds = 30;
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t color;
};

/// Simplifying keeps every crease, and so all the small trim. This drops what is too thin to be seen at that error.
void DropSlivers(std::vector<uint32_t>& indices, const std::vector<Vec3>& positions, float error) {
    size_t kept = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const float area = glm::length(glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a)) / 2;
        // At an error of 0.04, triangles under 0.0004 square units go.
        if (area < error * error * 0.25f) continue;
        for (size_t corner = 0; corner < 3; ++corner) indices[kept++] = indices[i + corner];
    }
    indices.resize(kept);
}

std::vector<uint32_t> Simplified(const std::vector<uint32_t>& indices, const std::vector<Vec3>& positions, int level) {
    if (level == 0 || indices.empty()) return indices;
    const float error = kLevelErrors[level];
    const float* points = &positions.front().x;
    const float extent = meshopt_simplifyScale(points, positions.size(), sizeof(Vec3));
    std::vector<uint32_t> fewer(indices.size());
    // meshopt_simplify takes its error relative to the extent: at level 2, 0.04 * 0.25 = 0.01
    // units becomes 0.005 for an extent of 2. The target of 0 indices leaves that error as the
    // only limit.
    fewer.resize(meshopt_simplify(fewer.data(), indices.data(), indices.size(), points, positions.size(), sizeof(Vec3),
                                  0, error * kSurfaceShare[level] / extent, 0, nullptr));
    DropSlivers(fewer, positions, error);
    return fewer;
}

}  // namespace

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    MeshBuffers& buffers = mesh.buffers.GetOrCreate();
    if (std::exchange(buffers._revision, mesh.Revision()) != mesh.Revision()) buffers.UploadVertices(mesh.Data());
    // Moved vertices leave the index lists valid, but new topology does not, so every level is
    // dropped and made again when next drawn.
    if (std::exchange(buffers._topologyRevision, mesh.TopologyRevision()) != mesh.TopologyRevision()) {
        for (std::optional<Level>& level : buffers._levels) level.reset();
    }
    return buffers;
}

// An error of 0.05 gives level 2, because 0.04 fits and 0.08 does not.
int MeshBuffers::LevelFor(float error) {
    int level = 0;
    while (level < kCoarsestLevel && kLevelErrors[level + 1] <= error) ++level;
    return level;
}

void MeshBuffers::UploadVertices(const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.positions[i], data.normals[i], data.uvs.empty() ? Vec2(0) : data.uvs[i],
                       data.colors.empty() ? ~0u : data.colors[i].Packed()};
    }
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
    Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

// Needs `_layout` bound, because the vertex array records the index buffer. Movement alone never
// outdates level 0. A coarse level made in frame 100 still serves until frame 130 if vertices move
// in frame 110.
const MeshBuffers::Level& MeshBuffers::BindLevel(const Mesh& mesh, int level) {
    std::optional<Level>& slot = _levels[level];
    const bool outdated =
        slot && level > 0 && slot->revision != _revision && Clock::FrameCount() - slot->frame >= kFramesBetweenRebuilds;
    if (!slot || outdated) {
        slot.emplace();
        slot->revision = _revision;
        slot->frame = Clock::FrameCount();
        std::vector<uint32_t> all;
        for (const std::vector<uint32_t>& subMesh : mesh.Data().subMeshes) {
            const std::vector<uint32_t> indices = Simplified(subMesh, mesh.Positions(), level);
            slot->starts.push_back(all.size());
            all.insert(all.end(), indices.begin(), indices.end());
        }
        // Closes the last range, so that Draw can subtract neighbours: sub-meshes of 300 and 60
        // indices give 0, 300, 360.
        slot->starts.push_back(all.size());
        Upload(GL_ELEMENT_ARRAY_BUFFER, slot->indices, all, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices);
    return *slot;
}

size_t MeshBuffers::Draw(const Mesh& mesh, size_t subMesh, int level, const Buffer& instances, size_t first,
                         size_t count) {
    glBindVertexArray(_layout);
    const std::vector<size_t>& starts = BindLevel(mesh, level).starts;
    const size_t indexCount = starts[subMesh + 1] - starts[subMesh];

    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL ES 3.0 has no draw call that starts at a later instance, so the attributes are
    // pointed there instead: with `first` at 10, the third one begins at byte 10 * 80 + 32 = 832.
    for (GLuint i = 0; i < kInstanceAttributes; ++i)
        Attribute(kFirstInstanceAttribute + i, 4, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(starts[subMesh] * sizeof(uint32_t)), static_cast<GLsizei>(count));
    return indexCount / 3 * count;
}

}  // namespace engine::gl
