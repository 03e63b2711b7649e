#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/frustum.h"

namespace engine {

const MeshPtr& MeshRenderer::OwnMesh() {
    if (mesh && mesh.get() != _ownMesh) {
        mesh = std::make_shared<Mesh>(*mesh);
        _ownMesh = mesh.get();
    }
    return mesh;
}

std::vector<MaterialPtr>& MeshRenderer::OwnMaterials() {
    if (std::exchange(_ownsMaterials, true)) return materials;
    for (MaterialPtr& material : materials) {
        if (material) material = MakeMaterial(*material);
    }
    return materials;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    if (_boundsPose != Object().PoseVersion() || local.min != _boundsSource.min || local.max != _boundsSource.max) {
        _boundsPose = Object().PoseVersion();
        _boundsSource = local;
        _worldBounds = local.Transformed(Object().WorldMatrix());
    }
    return _worldBounds;
}

bool MeshRenderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && IsActiveAndEnabled() && IsSeenBy(*camera, Frustum(camera->ViewProjection()));
}

void MeshRenderer::UpdateVisibility() {
    const Camera* camera = Camera::Main().Get();
    const Frustum frustum = camera ? Frustum(camera->ViewProjection()) : Frustum();

    // The notices wait until the walk is over, since whoever hears one may switch renderers on and off.
    std::vector<std::pair<Ref<MeshRenderer>, bool>> changes;
    for (MeshRenderer* renderer : All()) {
        const bool nobodyListens = renderer->Object().Components().size() == 1;
        if (nobodyListens) continue;
        const bool visible = camera && renderer->IsSeenBy(*camera, frustum);
        if (visible != renderer->_visible) changes.emplace_back(renderer, visible);
    }
    for (const auto& [renderer, visible] : changes) {
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(visible);
    }
}

void MeshRenderer::OnDisable() {
    Listed::OnDisable();
    if (Object().IsActiveInHierarchy()) SetVisible(false);
    _visible = false;
}

bool MeshRenderer::IsSeenBy(const Camera& camera, const Frustum& frustum) const {
    return mesh && camera.visibleLayers.Has(Object().Layer()) && frustum.Touches(WorldBounds());
}

void MeshRenderer::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible)
        Object().Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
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
