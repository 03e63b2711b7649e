#pragma once

#include "engine/render/mesh_renderer.h"

namespace game {

using MeshFilters = std::vector<engine::Ref<engine::MeshRenderer>>;

/// Puts one object in the place of its meshes as the scene starts.
class MeshCombine final : public engine::Component {
public:
    // Set by the template.
    MeshFilters meshFilters;

private:
    void OnStart() override;
};

struct MeshGroup {
    MeshFilters meshFilters;
};

/// Finds the meshes that stand in a scene more than once.
class MeshCombineGroup final : public engine::Component {
public:
    // Set by the template.
    MeshFilters allMeshFilters;

    std::vector<MeshGroup> meshGroups;

    /// Adds a group for each mesh name that several share.
    void SetGroup();
    /// Switches the sources off. The result is a root of its own, with a sub-mesh for each material.
    static engine::SceneObject& Combine(const MeshFilters& meshFilters);
};

}  // namespace game
