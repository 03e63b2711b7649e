/*
 * Merges a list of meshes into one object, and separately sorts meshes into groups by name.
 * MeshCombine passes its own list to the static Combine as the scene starts; SetGroup only fills
 * meshGroups and merges nothing.
 */
#include "game/game_shell/mesh_tools/mesh_combine.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/game_shell/mesh_tools/material_slots.h"

namespace game {

using namespace engine;

void MeshCombine::OnStart() { MeshCombineGroup::Combine(meshFilters); }

void MeshCombineGroup::SetGroup() {
    for (MeshFilters left = allMeshFilters; !left.empty();) {
        const std::string name = left[0]->mesh->Name();
        for (size_t i = 1; i < left.size(); ++i) Log::Info("{}  {}", left[i]->mesh->Name(), name);
        const auto others =
            std::ranges::stable_partition(left, [&](Ref<MeshRenderer> filter) { return filter->mesh->Name() == name; });
        // The partition moves the first mesh's namesakes to the front. Names A, B, A, C give one
        // group of two A; B and C stand alone and are dropped.
        if (others.begin() - left.begin() > 1) meshGroups.push_back({{left.begin(), others.begin()}});
        left.erase(left.begin(), others.begin());
    }
}

SceneObject& MeshCombineGroup::Combine(const MeshFilters& meshFilters) {
    MeshData combined;
    MaterialSlots slots;
    for (const Ref<MeshRenderer>& filter : meshFilters) {
        for (size_t i = 0; i < filter->mesh->SubMeshCount(); ++i) {
            // The slot serves as both sub-mesh and material index, which keeps the two lists in
            // step.
            combined.AppendSubMesh(filter->mesh->Data(), i, filter->Object().WorldMatrix(),
                                   slots.SlotOf(filter->materials, i));
        }
        filter->Object().SetActive(false);
    }
    return AddMesh(World::Create("CombinedMesh"), MakeMesh(std::move(combined)), slots.materials).Object();
}

}  // namespace game
