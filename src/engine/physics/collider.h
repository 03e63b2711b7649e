#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class RigidBody;
class TerrainData;
namespace simulation {
class Shape;
struct Geometry;
}  // namespace simulation

/// How a surface rubs and bounces. Tyres do not use it: their grip is their friction curves.
struct PhysicsMaterial {
    /// How two touching surfaces' values become one. When they disagree, the later rule of this list holds.
    enum class Mix { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0;  ///< 0..1.
    Mix frictionMix = Mix::Average;
    Mix bouncinessMix = Mix::Average;
};

/// A solid or a trigger volume, on its object's layer and scaled with it. It belongs to the nearest `RigidBody` on its
/// object or above; with none it is scenery, which may still be moved.
///
/// A trigger reports the colliders inside it when it or they belong to a body; it does not notice terrain or hollow
/// meshes. Contact and trigger hooks reach the components of the collider's object and of its body's object.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool trigger);
    const PhysicsMaterial& Material() const { return _material; }
    Collider& SetMaterial(const PhysicsMaterial& material);

    /// The body that it belongs to; empty for scenery.
    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;
    /// Appends its surface in world space, three corners to a triangle. Round shapes give their bounding box.
    void AppendTriangles(std::vector<Vec3>& corners) const;

protected:
    Collider();
    /// Has the simulated shape built anew before it is next used.
    void Reshape();

private:
    friend class simulation::Shape;

    virtual simulation::Geometry BuildGeometry(Vec3 scale) const = 0;
    /// False while it has been given nothing to build from, which is no error.
    virtual bool HasForm() const { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;

    bool _isTrigger = false;
    PhysicsMaterial _material;
    std::unique_ptr<simulation::Shape> _shape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : _size(size), _center(center) {}

    Vec3 Size() const { return _size; }
    BoxCollider& SetSize(Vec3 size);
    Vec3 Center() const { return _center; }
    BoxCollider& SetCenter(Vec3 center);

private:
    simulation::Geometry BuildGeometry(Vec3 scale) const override;

    Vec3 _size;
    Vec3 _center;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : _radius(radius), _center(center) {}

    float Radius() const { return _radius; }

private:
    simulation::Geometry BuildGeometry(Vec3 scale) const override;

    float _radius;
    Vec3 _center;
};

class CapsuleCollider : public Collider {
public:
    enum class Along { X, Y, Z };

    /// `height` runs from tip to tip.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0), Along along = Along::Y)
        : _radius(radius), _height(height), _center(center), _along(along) {}

private:
    simulation::Geometry BuildGeometry(Vec3 scale) const override;

    float _radius;
    float _height;
    Vec3 _center;
    Along _along;
};

/// Triangles as they are (a hollow shell), or the convex hull round them. On a dynamic body and as a trigger it is
/// always the hull. The vertices are copied: after denting a mesh, set it again.
class MeshCollider : public Collider {
public:
    /// The mesh last set, or null.
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    MeshCollider& SetMesh(std::shared_ptr<Mesh> mesh);
    /// Without indices the result is the hull of the vertices.
    MeshCollider& SetTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices = {});
    bool IsConvex() const { return _isConvex; }
    MeshCollider& SetConvex(bool convex);

private:
    simulation::Geometry BuildGeometry(Vec3 scale) const override;
    bool HasForm() const override { return !_vertices.empty(); }

    std::shared_ptr<Mesh> _mesh;
    std::vector<Vec3> _vertices;
    std::vector<uint32_t> _indices;
    bool _isConvex = false;
};

/// Land whose corner (0, 0) lies at the object's position. The data must not change while it is in use.
class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> data) : _data(std::move(data)) {}

    const std::shared_ptr<const TerrainData>& Data() const { return _data; }

private:
    simulation::Geometry BuildGeometry(Vec3 scale) const override;

    std::shared_ptr<const TerrainData> _data;
};

}  // namespace engine
