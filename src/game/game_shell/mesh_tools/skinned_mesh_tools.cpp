/*
 * Combines skinned meshes that share a skeleton, and runs a crowd as a stress test. The first
 * Combine creates a renderer and leaves the work to the second, which gathers vertices, triangles
 * and materials before it changes the renderer. The crowd test picks random grid cells in each
 * frame and alternates between filling and emptying them.
 */
#include "game/game_shell/mesh_tools/skinned_mesh_tools.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/game_shell/mesh_tools/material_slots.h"

namespace game {

using namespace engine;

SkinnedMeshRenderer& AvatarUtilities::Combine(SceneObject& baseBone, const Bones& bones,
                                              const std::vector<SkinnedMeshData>& skinnedMeshes) {
    SceneObject& object = World::Create("CombinedSkin");
    object.SetParent(baseBone.Parent(), false);
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    Combine(renderer, baseBone, bones, skinnedMeshes);
    return renderer;
}

void AvatarUtilities::Combine(SkinnedMeshRenderer& skinnedMeshRenderer, SceneObject& baseBone, const Bones& bones,
                              const std::vector<SkinnedMeshData>& skinnedMeshes) {
    // An empty list leaves the renderer as it was.
    if (skinnedMeshes.empty()) return;
    auto combined = std::make_shared<SkinnedMesh>();
    MaterialSlots slots;
    std::map<SkinnedMeshPtr, uint32_t> firstVertices;
    for (const auto& [mesh, materials] : skinnedMeshes) {
        // A mesh that is listed twice adds its vertices once. Its triangles are appended for each
        // entry, offset by the same first vertex, so they can use other materials.
        if (!firstVertices.contains(mesh)) firstVertices[mesh] = combined->AppendVertices(*mesh);
        for (size_t i = 0; i < mesh->rest.subMeshes.size(); ++i) {
            combined->AppendTriangles(mesh->rest.subMeshes[i], firstVertices[mesh], slots.SlotOf(materials, i));
        }
    }
    combined->rest.RecalculateNormals();

    skinnedMeshRenderer.skin = combined;
    skinnedMeshRenderer.bones = bones;
    skinnedMeshRenderer.rootBone = baseBone;
    skinnedMeshRenderer.materials = slots.materials;
}

void GpuInstancingSkinnedMeshInitializer::OnStart() {
    const Construction construction;
    m = World::Create("Crowd").Add<Crowd>();
    m->model = model;
    m->model.castShadows = false;
}

void GpuInstancingSkinnedMeshInitializer::OnFrame() {
    constexpr int kCellsEachFrame = 20;
    for (int i = 0; i < kCellsEachFrame; ++i) {
        const int a = r.Int(0, N), b = r.Int(0, N);
        Ref<SceneObject>& cell = skins[a][b];
        if (!adding) Destroy(cell);
        // An occupied cell is passed over, so a cell never gets a second figure. At 60 frames a
        // second, a wave makes 20 * 60 * 10 = 12000 picks among 1600 cells.
        if (adding && !cell) cell = m->AddMember({a, y_offset, b}, Vec3{0.5f}, {kForward, kUp});
    }
    time_seconds += Clock::Delta();
    if (time_seconds <= period) return;
    adding = !adding;
    time_seconds = 0;
}

}  // namespace game
