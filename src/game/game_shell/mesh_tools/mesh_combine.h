#pragma once

#include "engine/render/mesh_renderer.h"

namespace game {

class MoveableDO;
class DetachableObject;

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

/// What a car's builder would merge, and the parts that must stay apart for they move or come off. Data only.
class MeshCombinerCarController final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<MeshCombine>> meshCombiners;
    std::vector<engine::Ref<MoveableDO>> moveableDOs;
    std::vector<engine::Ref<DetachableObject>> detachableObjects;
};

/// Marks an object whose levels of detail are tuned by hand. It does nothing.
class LODEdit final : public engine::Component {};

/// Names the mesh whose size a builder would read. It does nothing.
class MeshSize final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::MeshRenderer> meshFilter;
};

}  // namespace game
