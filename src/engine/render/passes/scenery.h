#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/passes/view.h"

namespace engine {

class StaticBatches;

/// A mesh in its place. It points into its owner, and is good for one frame.
struct SceneryItem {
    const Mesh* mesh = nullptr;
    std::span<const MaterialPtr> materials;
    Mat4 toWorld;
    Bounds bounds;
    MaterialOverrides overrides;
    bool castShadows = true;
    bool receiveShadows = true;
    bool simplify = false;

    /// A loud pink for a slot that has none.
    const Material& MaterialOf(size_t subMesh) const;
};

struct Lamp {
    Vec3 position;
    Vec3 direction;
    Vec3 color;
    float range;
    float coneAngle;
};

/// What stands in a picture.
struct Scenery {
    std::vector<SceneryItem> items;
    std::vector<Lamp> lamps;
};

/// Lists the meshes, land and lamps of the running scenes that the view or its sun may see.
void GatherScenery(const View& view, LayerMask layers, StaticBatches& batches, Scenery& scenery);

}  // namespace engine
