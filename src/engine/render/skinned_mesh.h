#pragma once

#include <array>
#include <map>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// The bones that carry a vertex. The weights add up to 1.
struct BoneWeight {
    std::array<uint16_t, 4> bones{};
    std::array<float, 4> weights{1};
};

/// How each vertex differs in another shape of the mesh, at full weight.
struct BlendShape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// A mesh that bends with a skeleton. It is posed on the processor: few things are skinned, and none is fine.
struct SkinnedMesh {
    using ShapeWeights = std::map<std::string, float>;

    MeshData rest;
    std::vector<BoneWeight> boneWeights;  ///< One for each vertex.
    std::vector<Mat4> bindPoses;          ///< For each bone, from the mesh's space to the bone's own at rest.
    std::map<std::string, BlendShape> blendShapes;

    /// Adds the vertices of a mesh on the same skeleton, without its triangles, and returns the index of the first.
    /// Blend shapes join by name; the first mesh gives the bind poses.
    uint32_t AppendVertices(const SkinnedMesh& other);
    void AppendTriangles(std::span<const uint32_t> indices, uint32_t firstVertex, size_t subMesh);

    /// `bones` lead from each bone's space to the mesh's.
    MeshData Posed(std::span<const Mat4> bones, const ShapeWeights& shapes = {}) const;
};

using SkinnedMeshPtr = std::shared_ptr<const SkinnedMesh>;

/// Shows a skinned mesh in the pose that its bones have at the end of each frame.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    // Set by the template, with the materials.
    SkinnedMeshPtr skin;
    std::vector<Ref<SceneObject>> bones;
    Ref<SceneObject> rootBone;
    SkinnedMesh::ShapeWeights shapeWeights;

    /// Makes it show meshes of its skeleton as one, in one material.
    void Combine(MaterialPtr material, std::span<const SkinnedMeshPtr> meshes);

private:
    void OnLateFrame() override;
};

}  // namespace engine
