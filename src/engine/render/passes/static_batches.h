#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Static renderers, merged by material and neighbourhood.
class StaticBatches {
public:
    struct Batch {
        uint64_t fingerprint = 0;  ///< Of its members.
        MeshPtr mesh;
        MaterialPtr material;
        int layer = 0;
        bool castShadows = true;
        bool receiveShadows = true;
        float drawDistance = 0;
    };

    /// Whether the renderer is drawn through a batch and not by itself.
    static bool Takes(const MeshRenderer& renderer);
    /// Merges anew the batches whose members have changed.
    const std::vector<Batch>& Current();

private:
    std::vector<Batch> _batches;
    uint64_t _fingerprint = 0;
};

}  // namespace engine
