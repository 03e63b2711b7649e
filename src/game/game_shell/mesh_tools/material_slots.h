#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/material.h"

namespace game {

/// The materials of a mesh that is being combined, in the order they first appear.
struct MaterialSlots {
    std::vector<engine::MaterialPtr> materials;

    /// Where a source's sub-mesh belongs. The source's last material serves any further sub-meshes.
    size_t SlotOf(const std::vector<engine::MaterialPtr>& source, size_t subMesh) {
        const engine::MaterialPtr& material = source.at(std::min(subMesh, source.size() - 1));
        const size_t slot = std::ranges::find(materials, material) - materials.begin();
        if (slot == materials.size()) materials.push_back(material);
        return slot;
    }
};

}  // namespace game
