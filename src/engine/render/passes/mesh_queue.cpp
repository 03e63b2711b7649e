/*
 * Collects sub-meshes under sort keys and draws runs of equal keys as instances of one mesh. The
 * calls go Clear, Add, Sort, then DrawThrough with rising render orders; `_next` keeps the place
 * between those calls, so other things can be drawn in between. Entries hold pointers to the
 * caller's items, which must stay where they are until Sort has read them.
 */
#include "engine/render/passes/mesh_queue.h"

namespace engine {

namespace {

/// A software rasteriser fills nothing until it is flushed, and can then fill while this thread sends more.
constexpr size_t kTrianglesPerFlush = 20000;

gl::Instance InstanceOf(const SceneryItem& item, const Material& material) {
    // glm stores columns, so transposing gives the rows; the fourth, 0 0 0 1 for an affine matrix,
    // is left out.
    const Mat4 rows = glm::transpose(item.toWorld);
    return {{rows[0], rows[1], rows[2]},
            item.overrides.color.value_or(material.color).Rgba(),
            {item.overrides.emission.value_or(material.emission).Rgb(), material.fogged ? 1 : 0}};
}

}  // namespace

void MeshQueue::Clear() {
    _entries.clear();
    _next = 0;
}

void MeshQueue::Add(Key key, const SceneryItem& item, float allowedError) {
    if (item.mesh->Data().subMeshes[key.subMesh].empty()) return;
    key.mesh = item.mesh;
    // A negative determinant means the matrix flips the winding of the triangles.
    key.mirrored = glm::determinant(glm::mat3(item.toWorld)) < 0;
    // Dividing by the scale turns metres into mesh units: 0.1 m on an item scaled by 2 allows
    // 0.05.
    key.level = item.simplify ? gl::MeshBuffers::LevelFor(allowedError / Length(Vec3(item.toWorld[0]))) : 0;
    _entries.push_back({key, &item});
}

void MeshQueue::Sort() {
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) { return a.key < b.key; });
    _instances.clear();
    // Instances keep the order of the entries, so an entry's index is also that of its instance.
    for (const auto& [key, item] : _entries) _instances.push_back(InstanceOf(*item, item->MaterialOf(key.subMesh)));
    gl::Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances);
}

void MeshQueue::DrawThrough(int renderOrder, const std::function<void(const Key&)>& prepare, DrawCounts& counts) {
    while (_next < _entries.size() && _entries[_next].key.renderOrder <= renderOrder) {
        const size_t first = _next;
        const Key& key = _entries[first].key;
        do {
            ++_next;
        } while (_next < _entries.size() && _entries[_next].key == key);

        prepare(key);
        const size_t before = counts.triangles;
        counts.triangles += gl::MeshBuffers::Of(*key.mesh).Draw(*key.mesh, key.subMesh, key.level, _instanceBuffer,
                                                                first, _next - first);
        ++counts.draws;
        // True when the total passes a multiple of the limit: 19000 to 21000 goes from 0 to 1.
        if (counts.triangles / kTrianglesPerFlush != before / kTrianglesPerFlush) glFlush();
    }
}

}  // namespace engine
