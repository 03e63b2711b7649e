#pragma once

#include "engine/core/random.h"
#include "engine/render/crowd.h"

namespace game {

/// Merges the meshes of a rig into its first renderer as the scene starts.
class SinnedMeshOptimizer final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _rigRenderer;
    std::vector<engine::SkinnedMeshPtr> mesh;

private:
    void OnStart() override { _rigRenderer.at(0)->Combine(_rigRenderer[0]->materials.at(0), mesh); }
};

/// Combines skinned meshes of one skeleton into one, with a sub-mesh for each material.
class AvatarUtilities {
public:
    using Bones = std::vector<engine::Ref<engine::SceneObject>>;

    struct SkinnedMeshData {
        SkinnedMeshData(engine::SkinnedMeshPtr mesh, std::vector<engine::MaterialPtr> materials)
            : mesh(std::move(mesh)), materials(std::move(materials)) {}
        SkinnedMeshData(engine::SkinnedMeshPtr mesh, engine::MaterialPtr material)
            : SkinnedMeshData(std::move(mesh), std::vector{std::move(material)}) {}

        engine::SkinnedMeshPtr mesh;
        std::vector<engine::MaterialPtr> materials;  ///< One for each sub-mesh.
    };

    /// The changes of a blend shape to each vertex. Combining takes them from the meshes themselves.
    struct BlendWeightData {
        std::vector<engine::Vec3> deltaVerts;
        std::vector<engine::Vec3> deltaNormals;
        std::vector<engine::Vec3> deltaTangents;
    };

    /// On a new object beside the base bone.
    static engine::SkinnedMeshRenderer& Combine(engine::SceneObject& baseBone, const Bones& bones,
                                                const std::vector<SkinnedMeshData>& skinnedMeshes);
    static void Combine(engine::SkinnedMeshRenderer& skinnedMeshRenderer, engine::SceneObject& baseBone,
                        const Bones& bones, const std::vector<SkinnedMeshData>& skinnedMeshes);
};

/// A stress test: fills a grid with animated figures that walk in circles, and empties it again, in waves.
class GpuInstancingSkinnedMeshInitializer final : public engine::Component {
public:
    static constexpr int N = 40;
    static constexpr float period = 10;  ///< Seconds of each wave.

    // Set by the template.
    engine::AnimatedModel model;
    float y_offset = 0;

    int NumInstancesAllocated() const { return m->MemberCount(); }
    int NumSkeletonAllocated() const { return m->PosesInUse(); }
    /// Each figure has a path of its own, and its own properties on its renderer.
    int NumPathsAllocated() const { return m->MemberCount(); }
    int NumPropertiesAllocated() const { return m->MemberCount(); }
    /// The figures of every pose's group together, all of them drawn.
    int GroupInstanceSum() const { return m->MemberCount(); }

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Crowd> m;
    engine::RandomStream r{0};
    std::array<std::array<engine::Ref<engine::SceneObject>, N>, N> skins;
    bool adding = true;
    float time_seconds = 0;
};

}  // namespace game
