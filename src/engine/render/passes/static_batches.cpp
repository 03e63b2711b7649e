/*
 * Merges small opaque static renderers that share a material, a cell of space and their draw
 * settings into single meshes. Current adds up a fingerprint of all the renderers that Takes
 * accepts and returns the old batches while the sum is the same. Otherwise it groups the
 * sub-meshes anew, and MakeBatch merges just those groups whose own fingerprint is not among the
 * old ones. The returned list is overwritten by a later rebuild, so pointers into it must not be
 * kept beyond that.
 */
#include "engine/render/passes/static_batches.h"

#include <bit>
#include <map>
#include <tuple>

namespace engine {

namespace {

/// Metres. Larger cells mean fewer draws, and more triangles outside the view.
constexpr float kCellSize = 48;
/// A mesh with more vertices is worth a draw of its own.
constexpr size_t kMostVertices = 2000;

// Depends on the order of the values. The product wraps at 64 bits, and the shift brings its high
// bits down into the low ones.
uint64_t Stirred(uint64_t state, uint64_t value) {
    state = (state ^ value) * 0x9E3779B97F4A7C15;
    return state ^ state >> 29;
}

/// Differs once the renderer has moved or changed. That of a set is the sum of its members', whatever their order.
uint64_t FingerprintOf(const MeshRenderer& renderer) {
    uint64_t state = Stirred(Stirred(1, renderer.Id().index), renderer.Id().generation);
    state = Stirred(Stirred(state, renderer.Object().PoseVersion()), renderer.Object().Layer());
    // The revision catches a mesh edited in place, where the pointer stays the same. The mesh must
    // not be null, which Takes has checked.
    state = Stirred(Stirred(state, std::bit_cast<uintptr_t>(renderer.mesh.get())), renderer.mesh->Revision());
    for (const MaterialPtr& material : renderer.materials)
        state = Stirred(state, std::bit_cast<uintptr_t>(material.get()));
    // Packs both flags into 0 to 3: receiving without casting is 2.
    return Stirred(state, renderer.castShadows + 2 * renderer.receiveShadows);
}

struct Member {
    const MeshRenderer* renderer;
    size_t subMesh;

    const MaterialPtr& Material() const {
        // Needs at least one material, or the size minus 1 would wrap round; Takes sees to that.
        return renderer->materials[std::min(subMesh, renderer->materials.size() - 1)];
    }

    auto BatchKey() const {
        // Rounds to the nearest cell: a centre at x = 30 gives floor(0.625 + 0.5) = 1, the cell
        // from 24 to 72. A member counts by its centre, so a batch may reach beyond its cell.
        const glm::ivec3 cell = glm::floor(renderer->WorldBounds().Center() / kCellSize + 0.5f);
        return std::tuple(Material().get(), cell.x, cell.y, cell.z, renderer->Object().Layer(), renderer->castShadows,
                          renderer->receiveShadows, renderer->drawDistance);
    }
};

MeshPtr Merge(const std::vector<Member>& members) {
    MeshData merged;
    for (const auto& [renderer, subMesh] : members)
        merged.AppendSubMesh(renderer->mesh->Data(), subMesh, renderer->Object().WorldMatrix(), 0);
    return MakeMesh(std::move(merged), "Batch");
}

StaticBatches::Batch MakeBatch(const std::vector<Member>& members, const std::vector<StaticBatches::Batch>& old) {
    const MeshRenderer& first = *members.front().renderer;
    StaticBatches::Batch batch{.material = members.front().Material(),
                               .layer = first.Object().Layer(),
                               .castShadows = first.castShadows,
                               .receiveShadows = first.receiveShadows,
                               .drawDistance = first.drawDistance};
    // Stirring in the sub-mesh tells apart two sub-meshes of one renderer, and summing makes the
    // order of the members irrelevant.
    for (const Member& member : members) batch.fingerprint += Stirred(FingerprintOf(*member.renderer), member.subMesh);

    const auto unchanged = std::ranges::find(old, batch.fingerprint, &StaticBatches::Batch::fingerprint);
    // Only the mesh comes from the old batch; the other fields are read from the members again.
    batch.mesh = unchanged != old.end() ? unchanged->mesh : Merge(members);
    return batch;
}

}  // namespace

bool StaticBatches::Takes(const MeshRenderer& renderer) {
    // What is see-through has to be sorted piece by piece.
    const auto opaque = [](const MaterialPtr& material) { return material && !material->IsSeeThrough(); };
    // Members lose their own colour, emission and level of detail in a merged mesh, so renderers
    // that need these stay out.
    return renderer.isStatic && renderer.mesh && renderer.mesh->VertexCount() <= kMostVertices &&
           !renderer.simplifyWhenFar && !renderer.overrides.color && !renderer.overrides.emission &&
           !renderer.materials.empty() && std::ranges::all_of(renderer.materials, opaque);
}

const std::vector<StaticBatches::Batch>& StaticBatches::Current() {
    uint64_t fingerprint = 0;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (Takes(*renderer)) fingerprint += FingerprintOf(*renderer);
    }
    // Stores the new sum and compares the old one in a single step. Without any static renderers
    // the sum is 0, as at the start, and the empty list is returned.
    if (std::exchange(_fingerprint, fingerprint) == fingerprint) return _batches;

    std::map<decltype(Member{}.BatchKey()), std::vector<Member>> groups;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!Takes(*renderer)) continue;
        for (size_t subMesh = 0; subMesh < renderer->mesh->SubMeshCount(); ++subMesh) {
            const Member member{renderer, subMesh};
            // A group comes into being with its first member, so MakeBatch never gets an empty
            // one.
            groups[member.BatchKey()].push_back(member);
        }
    }
    // The old batches have to live through the loop, as their meshes may be taken over; the rest
    // are let go afterwards.
    const std::vector<Batch> old = std::exchange(_batches, {});
    for (auto& [key, members] : groups) _batches.push_back(MakeBatch(members, old));
    return _batches;
}

}  // namespace engine
