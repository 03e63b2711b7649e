#include "engine/render/passes/static_batches.h"

#include <map>
#include <tuple>

namespace engine {

namespace {

/// Metres. Larger cells mean fewer draws, and more triangles outside the view.
constexpr float kCellSize = 48;
/// A mesh with more vertices is worth a draw of its own.
constexpr size_t kMostVertices = 2000;

struct Member {
    const MeshRenderer* renderer;
    size_t subMesh;

    const MaterialPtr& Material() const {
        return renderer->materials[std::min(subMesh, renderer->materials.size() - 1)];
    }

    auto BatchKey() const {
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

StaticBatches::Batch MakeBatch(std::vector<Member>& members, const std::vector<StaticBatches::Batch>& old) {
    std::ranges::sort(members, {},
                      [](const Member& member) { return std::pair(member.renderer->Id().index, member.subMesh); });
    const MeshRenderer& first = *members.front().renderer;
    StaticBatches::Batch batch{.material = members.front().Material(),
                               .layer = first.Object().Layer(),
                               .castShadows = first.castShadows,
                               .receiveShadows = first.receiveShadows,
                               .drawDistance = first.drawDistance};
    for (const Member& member : members) batch.members.emplace_back(member.renderer->Id(), member.subMesh);

    const auto unchanged = std::ranges::find(old, batch.members, &StaticBatches::Batch::members);
    batch.mesh = unchanged != old.end() ? unchanged->mesh : Merge(members);
    return batch;
}

}  // namespace

bool StaticBatches::Takes(const MeshRenderer& renderer) {
    // What is see-through has to be sorted piece by piece.
    const auto opaque = [](const MaterialPtr& material) { return material && !material->IsSeeThrough(); };
    return renderer.isStatic && renderer.mesh && renderer.mesh->VertexCount() <= kMostVertices &&
           !renderer.simplifyWhenFar && !renderer.overrides.color && !renderer.overrides.emission &&
           !renderer.materials.empty() && std::ranges::all_of(renderer.materials, opaque);
}

const std::vector<StaticBatches::Batch>& StaticBatches::Current() {
    if (std::exchange(_revision, MeshRenderer::StaticRevision()) == MeshRenderer::StaticRevision()) return _batches;

    std::map<decltype(Member{}.BatchKey()), std::vector<Member>> groups;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!Takes(*renderer)) continue;
        for (size_t subMesh = 0; subMesh < renderer->mesh->SubMeshCount(); ++subMesh) {
            const Member member{renderer, subMesh};
            groups[member.BatchKey()].push_back(member);
        }
    }
    const std::vector<Batch> old = std::exchange(_batches, {});
    for (auto& [key, members] : groups) _batches.push_back(MakeBatch(members, old));
    return _batches;
}

}  // namespace engine
