/*
 * Joins skinned meshes into one and bends it on the processor. Combine appends the parts' vertices
 * and triangles to a single skin with one material; each late frame the renderer then poses a copy
 * of that skin from its bones and shape weights and refills its mesh. The rest pose itself is left
 * untouched by posing.
 */
#include "engine/render/skinned_mesh.h"

namespace engine {
namespace {

/// Adds `count` values after the first `start`: those of `from`, or the filler where either list has none.
template <typename T>
void AppendPadded(std::vector<T>& into, size_t start, const std::vector<T>& from, size_t count, T filler = {}) {
    // Fills the gap for earlier vertices that had no such values. A shape first met at vertex 100
    // gets 100 zero deltas before its own.
    into.resize(start, filler);
    into.insert(into.end(), from.begin(), from.end());
    into.resize(start + count, filler);
}

void AddScaled(std::vector<Vec3>& values, const std::vector<Vec3>& deltas, float weight) {
    // A shape that later parts lack is shorter than the vertex list; the vertices past its end
    // stay put.
    for (size_t i = 0; i < std::min(values.size(), deltas.size()); ++i) values[i] += deltas[i] * weight;
}

}  // namespace

uint32_t SkinnedMesh::AppendVertices(const SkinnedMesh& other) {
    const size_t start = rest.positions.size(), count = other.rest.positions.size();
    // Only the first part's bind poses are kept, so the others must use the same bones in the same
    // order.
    if (start == 0) bindPoses = other.bindPoses;
    MeshData source = other.rest;
    if (source.normals.empty()) source.RecalculateNormals();

    AppendPadded(rest.positions, start, source.positions, count);
    AppendPadded(rest.normals, start, source.normals, count);
    AppendPadded(rest.uvs, start, source.uvs, count);
    AppendPadded(rest.colors, start, source.colors, count, kWhite);
    AppendPadded(boneWeights, start, other.boneWeights, count);
    for (const auto& [name, shape] : other.blendShapes) {
        AppendPadded(blendShapes[name].positions, start, shape.positions, count);
        AppendPadded(blendShapes[name].normals, start, shape.normals, count);
    }
    return static_cast<uint32_t>(start);
}

void SkinnedMesh::AppendTriangles(std::span<const uint32_t> indices, uint32_t firstVertex, size_t subMesh) {
    if (subMesh >= rest.subMeshes.size()) rest.subMeshes.resize(subMesh + 1);
    for (const uint32_t index : indices) rest.subMeshes[subMesh].push_back(firstVertex + index);
}

MeshData SkinnedMesh::Posed(std::span<const Mat4> bones, const ShapeWeights& shapes) const {
    // Shapes are added before the bones act, because their deltas belong to the rest pose.
    MeshData posed = rest;
    for (const auto& [name, weight] : shapes) {
        const auto shape = blendShapes.find(name);
        if (shape == blendShapes.end()) continue;
        AddScaled(posed.positions, shape->second.positions, weight);
        AddScaled(posed.normals, shape->second.normals, weight);
    }

    std::vector<Mat4> moves;
    // The bind pose takes a vertex into the bone's space and the bone carries it from there. More
    // bones than bind poses makes `at` throw.
    for (const Mat4& bone : bones) moves.push_back(bone * bindPoses.at(moves.size()));
    for (size_t i = 0; i < posed.positions.size(); ++i) {
        const auto& [carriers, weights] = boneWeights.at(i);
        Mat4 move{0};
        // Weights should sum to 1: a sum of 0.5 would draw the vertex halfway to the origin.
        for (size_t k = 0; k < carriers.size(); ++k) move += moves.at(carriers[k]) * weights[k];
        posed.positions[i] = Vec3{move * Vec4{posed.positions[i], 1}};
        if (!posed.normals.empty()) posed.normals[i] = Normalized(Vec3{move * Vec4{posed.normals[i], 0}});
    }
    return posed;
}

void SkinnedMeshRenderer::Combine(MaterialPtr material, std::span<const SkinnedMeshPtr> meshes) {
    auto combined = std::make_shared<SkinnedMesh>();
    for (const SkinnedMeshPtr& part : meshes) {
        // AppendVertices returns where the part's vertices start, by which its indices are
        // shifted.
        combined->AppendTriangles(part->rest.AllIndices(), combined->AppendVertices(*part), 0);
    }
    skin = combined;
    materials = {std::move(material)};
}

void SkinnedMeshRenderer::OnLateFrame() {
    if (!skin) return;
    // Bones are taken relative to this object, whose own matrix is applied again when the mesh is
    // drawn.
    const Mat4 fromWorld = glm::inverse(Object().WorldMatrix());
    std::vector<Mat4> pose;
    for (const Ref<SceneObject>& bone : bones) pose.push_back(fromWorld * bone->WorldMatrix());
    MeshData posed = skin->Posed(pose, shapeWeights);
    if (mesh) return mesh->SetData(std::move(posed));
    mesh = MakeMesh(std::move(posed));
}

}  // namespace engine
