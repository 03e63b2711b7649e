/*
 * Keeps a mesh's original vertices beside its dented ones, so that dents can be added, measured
 * and undone. Dent changes the mesh and sets a flag; Rebuild clears the flag and refreshes normals
 * and collider once for all the hits since. Restore puts the original vertices back and goes
 * through the same Rebuild.
 */
#include "game/vehicle/damage/damage_mesh_data.h"

#include "game/vehicle/damage/car_damage_calculation.h"
#include "game/vehicle/damage/detachable_object.h"
#include "game/vehicle/damage/glass_do.h"

namespace game {

using namespace engine;

DamageMeshData::DamageMeshData(SceneObject& object, MeshPtr mesh, Ref<engine::MeshCollider> collider)
    : Transform(object),
      Mesh(std::move(mesh)),
      MeshCollider(collider),
      GlassDO(object.Get<game::GlassDO>()),
      detachableObject(object.GetInParents<DetachableObject>()),
      damageableObject(object.GetInParents<DamageableObject>()),
      _startVertices(Mesh->Positions()),
      _newVertices(_startVertices.size()) {
    if (MeshCollider) MeshCollider->SetMesh(Mesh);
}

float DamageMeshData::Dent(CarDamageCalculation job) {
    job.OriginalVerties = Mesh->Positions();
    job.NewVerties = _newVertices;
    job.collider = static_cast<bool>(MeshCollider);
    if (!job.Reaches(Mesh->LocalBounds())) return 0;
    const float damage = job.Run();
    Mesh->SetPositions(_newVertices);
    _damaged = true;
    // Scaled by half the vertex count: a damage of 3 over 600 vertices gives 3 / 300 = 0.01. The
    // mesh must have vertices.
    return damage / (static_cast<float>(_startVertices.size()) / 2);
}

void DamageMeshData::Rebuild(bool normals) {
    if (!std::exchange(_damaged, false)) return;
    if (normals) Mesh->RecalculateNormals();
    if (MeshCollider) MeshCollider->SetMesh(Mesh);
}

void DamageMeshData::Restore(bool normals) {
    if (Mesh->Positions() == _startVertices) return;
    Mesh->SetPositions(_startVertices);
    // Without this flag Rebuild returns at once, and the collider would keep the dented shape.
    _damaged = true;
    Rebuild(normals);
}

float DamageMeshData::DeepestDent() const {
    float deepest = 0;
    for (size_t i = 0; i < _startVertices.size(); ++i) {
        deepest = std::max(deepest, Distance(Mesh->Positions()[i], _startVertices[i]));
    }
    return deepest;
}

}  // namespace game
