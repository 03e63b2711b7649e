/*
 * Keeps the simulated shape of a collider in step with its component. Setters store the new value
 * and call Reshape, which marks the shape and the space stale; the geometry is built later through
 * BuildGeometry, with the object's scale already worked into it. That is why bounds and triangles
 * need no more than the object's place. Enabling adds the shape to the space and disabling removes
 * it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/space.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

using simulation::Geometry;
using simulation::Space;

Collider::Collider() : _shape(std::make_unique<simulation::Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::OnEnable() { Space::Get().Add(*_shape); }
void Collider::OnDisable() { Space::Get().Remove(*_shape); }
void Collider::OnDestroy() { Space::Get().contacts.EndOverlapsOf(*this); }
// The layer has no part in the geometry, so that is kept.
void Collider::OnLayerChanged() {
    _shape->Invalidate();
    Space::Get().Invalidate();
}

void Collider::Reshape() {
    _shape->InvalidateGeometry();
    Space::Get().Invalidate();
}

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(_isTrigger, trigger) == trigger) return *this;
    // A mesh collider turns into a hull as a trigger, so the geometry depends on this flag.
    Reshape();
    // It comes back as a stranger, so that its contacts end and its overlaps begin.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
    return *this;
}

Collider& Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    return *this;
}

Ref<RigidBody> Collider::Body() const { return Object().GetInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
    const Geometry& geometry = _shape->CurrentGeometry();
    return geometry.BoundsAt(_shape->ObjectPlace());
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
    const Geometry& geometry = _shape->CurrentGeometry();
    geometry.AppendTriangles(_shape->ObjectPlace(), corners);
}

BoxCollider& BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
    return *this;
}

BoxCollider& BoxCollider::SetCenter(Vec3 center) {
    _center = center;
    Reshape();
    return *this;
}

Geometry BoxCollider::BuildGeometry(Vec3 scale) const { return Geometry::Box(_size * scale, _center * scale); }

Geometry SphereCollider::BuildGeometry(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    // A sphere cannot be squashed, so the largest axis sets its size: radius 0.5 at scale (1, -3,
    // 2) gives 1.5.
    return Geometry::Sphere(_radius * std::max({size.x, size.y, size.z}), _center * scale);
}

Geometry CapsuleCollider::BuildGeometry(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const int axis = static_cast<int>(_along);
    // The wider of the two axes across the capsule scales the radius. Along y at scale (2, 3, 1),
    // radius 0.5 and height 2 become 1 and 6.
    const float girth = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    return Geometry::Capsule(_radius * girth, _height * size[axis], axis, _center * scale);
}

MeshCollider& MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh ? SetTriangles(mesh->Positions(), mesh->Data().AllIndices()) : SetTriangles({});
    // Comes last because SetTriangles clears `_mesh`.
    _mesh = std::move(mesh);
    return *this;
}

MeshCollider& MeshCollider::SetTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
    _mesh = nullptr;
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    Reshape();
    return *this;
}

MeshCollider& MeshCollider::SetConvex(bool convex) {
    _isConvex = convex;
    Reshape();
    return *this;
}

Geometry MeshCollider::BuildGeometry(Vec3 scale) const {
    std::vector<Vec3> scaled = _vertices;
    // Scales a copy, so that a later scale starts from the original vertices.
    for (Vec3& vertex : scaled) vertex *= scale;
    const Ref<RigidBody> body = Body();
    const bool isHull = _isConvex || IsTrigger() || _indices.empty() || (body && !body->IsKinematic());
    return isHull ? Geometry::Hull(std::move(scaled)) : Geometry::Shell(std::move(scaled), _indices);
}

Geometry TerrainCollider::BuildGeometry(Vec3 scale) const { return Geometry::Terrain(_data, scale); }

}  // namespace engine
