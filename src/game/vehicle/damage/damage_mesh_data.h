#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace game {

class DamageableObject;
class DetachableObject;
class GlassDO;
struct CarDamageCalculation;

/// One mesh of a car that dents, with the parts that suffer when it does.
class DamageMeshData {
public:
    /// `mesh` must belong to this car alone. The collider, if any, takes its shape.
    DamageMeshData(engine::SceneObject& object, engine::MeshPtr mesh, engine::Ref<engine::MeshCollider> collider);

    engine::Ref<engine::SceneObject> Transform;
    engine::MeshPtr Mesh;
    engine::Ref<engine::MeshCollider> MeshCollider;
    engine::Ref<game::GlassDO> GlassDO;
    engine::Ref<DetachableObject> detachableObject;
    engine::Ref<DamageableObject> damageableObject;

    /// Runs the job over this mesh, and returns the share of it that the hit damaged.
    float Dent(CarDamageCalculation job);
    /// Brings the normals and the collider up to date with the dents.
    void Rebuild(bool normals = true);
    void Restore(bool normals);
    /// Metres: the furthest that a vertex has moved.
    float DeepestDent() const;

private:
    std::vector<engine::Vec3> _startVertices;
    std::vector<engine::Vec3> _newVertices;
    bool _damaged = false;
};

}  // namespace game
