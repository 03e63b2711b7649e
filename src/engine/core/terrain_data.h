#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The heights and ground layers of a rectangle of land, shared by its collider and its picture.
///
/// Its space runs from (0, 0) to (width, length) along x and z. Each grid square is split into two triangles along
/// the diagonal from (x + 1, z) to (x, z + 1).
class TerrainData {
public:
    /// Flat land that is all layer 0. `resolution` counts height samples and `layerResolution` layer cells, both along
    /// one side. Throws `std::invalid_argument` for an empty area or grid.
    TerrainData(float width, float length, int resolution, int layerCount = 1, int layerResolution = 1);

    float Width() const { return _width; }
    float Length() const { return _length; }

    int Resolution() const { return _resolution; }
    float Height(int x, int z) const { return _heights[HeightIndex(x, z)]; }
    /// Metres. A height that is not finite becomes 0.
    void SetHeight(int x, int z, float height);
    /// Row after row, x running fastest.
    std::span<const float> Heights() const { return _heights; }
    Vec3 SamplePoint(int x, int z) const;
    /// Smoothed over the neighbours, for lighting.
    Vec3 SampleNormal(int x, int z) const;
    /// The height of the triangles at any point; points outside take the nearest edge.
    float HeightAt(float x, float z) const;

    int LayerCount() const { return _layerCount; }
    int LayerResolution() const { return _layerResolution; }
    float LayerWeight(int x, int z, int layer) const { return _weights[WeightIndex(x, z, layer)]; }
    void SetLayerWeight(int x, int z, int layer, float weight) { _weights[WeightIndex(x, z, layer)] = weight; }

private:
    size_t HeightIndex(int x, int z) const { return static_cast<size_t>(z * _resolution + x); }
    size_t WeightIndex(int x, int z, int layer) const {
        return static_cast<size_t>((z * _layerResolution + x) * _layerCount + layer);
    }

    float _width;
    float _length;
    int _resolution;
    int _layerCount;
    int _layerResolution;
    std::vector<float> _heights;
    std::vector<float> _weights;
};

}  // namespace engine
