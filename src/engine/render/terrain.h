#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/terrain_data.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Shows a piece of land, whose corner (0, 0) lies at the object. The data must not change once it has been drawn.
class Terrain : public Listed<Terrain> {
public:
    struct Chunk {
        /// Through every sample, every second and every fourth.
        std::array<MeshPtr, 3> meshes;
        /// How far each strays from the samples, in metres.
        std::array<float, 3> errors{};
    };

    // Set by the template.
    std::shared_ptr<const TerrainData> data;
    std::vector<Color> layerColors;  ///< One for each layer of the data; they blend by its weights.
    MaterialPtr material;            ///< Its texture is the grain of all layers, with coordinates in metres.
    float baseMapDistance = 140;     ///< Metres beyond which the land shows its colours without the grain.

    /// Built when first asked for.
    const std::vector<Chunk>& Chunks();
    /// The material without its texture, and as dark as that is on average.
    const MaterialPtr& BaseMaterial();

private:
    std::vector<Chunk> _chunks;
    MaterialPtr _baseMaterial;
};

}  // namespace engine
