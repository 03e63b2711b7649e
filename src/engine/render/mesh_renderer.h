#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Shows a mesh at its object.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    // Set by the template.
    MeshPtr mesh;                        ///< May be shared with other objects: change it through OwnMesh.
    std::vector<MaterialPtr> materials;  ///< One for each sub-mesh; the last serves any further ones.
    MaterialOverrides overrides;
    bool castShadows = true;  ///< Switch it off for floors: they shade nothing and would cost a pass.
    bool receiveShadows = true;
    /// Drawn in one batch with its neighbours. Whenever it moves, changes or is switched, that batch is merged anew.
    bool isStatic = false;
    float drawDistance = 0;  ///< Metres from the camera beyond which it is left out; 0 for no limit.
    /// Drawn with fewer triangles as it gets smaller on screen. For fine meshes whose colours change only at creases.
    bool simplifyWhenFar = false;

    /// The mesh, copied on the first call so that changing it changes no other object.
    const MeshPtr& OwnMesh();
    /// The materials, copied on the first call likewise.
    std::vector<MaterialPtr>& OwnMaterials();

    const Bounds& WorldBounds() const;
    /// Whether it is in the main camera's view.
    bool IsVisible() const;

private:
    const Mesh* _ownMesh = nullptr;
    bool _ownsMaterials = false;
    mutable Bounds _worldBounds;
    mutable Bounds _boundsSource;
    mutable uint32_t _boundsPose = 0;
};

/// Adds a renderer to `object`.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials);
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material);

}  // namespace engine
