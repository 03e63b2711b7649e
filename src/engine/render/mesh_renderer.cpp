/*
 * Shares meshes and materials between renderers until one asks to change its own, and caches world
 * bounds for the visibility test. IsVisible works through WorldBounds, which transforms the mesh's
 * bounds only when something they depend on has changed.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/frustum.h"

namespace engine {

const MeshPtr& MeshRenderer::OwnMesh() {
    // The pointer remembers which mesh is the private copy, so assigning another mesh leads to a
    // new copy on the next call.
    if (mesh && mesh.get() != _ownMesh) {
        mesh = std::make_shared<Mesh>(*mesh);
        _ownMesh = mesh.get();
    }
    return mesh;
}

std::vector<MaterialPtr>& MeshRenderer::OwnMaterials() {
    // The exchange sets the flag and yields its old value, so only the first call copies. Empty
    // slots stay empty.
    if (std::exchange(_ownsMaterials, true)) return materials;
    for (MaterialPtr& material : materials) {
        if (material) material = MakeMaterial(*material);
    }
    return materials;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    // Comparing the mesh's bounds as well as the pose catches a mesh that was swapped or reshaped
    // while the object stood still.
    if (_boundsPose != Object().PoseVersion() || local.min != _boundsSource.min || local.max != _boundsSource.max) {
        _boundsPose = Object().PoseVersion();
        _boundsSource = local;
        _worldBounds = local.Transformed(Object().WorldMatrix());
    }
    return _worldBounds;
}

bool MeshRenderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && mesh && IsActiveAndEnabled() && camera->visibleLayers.Has(Object().Layer()) &&
           Frustum(camera->ViewProjection()).Touches(WorldBounds());
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    return renderer;
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    return AddMesh(object, std::move(mesh), std::vector{std::move(material)});
}

}  // namespace engine
