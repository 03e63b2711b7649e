/*
 * Keeps a square grid of heights and a grid of layer weights in flat vectors, and converts between
 * grid positions and metres. The constructor fixes both sizes, and later access by index is not
 * range-checked.
 */
#include "engine/core/terrain_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

TerrainData::TerrainData(float width, float length, int resolution, int layerCount, int layerResolution)
    : _width(width),
      _length(length),
      _resolution(resolution),
      _layerCount(layerCount),
      _layerResolution(layerResolution) {
    // Written as a negated test so that a NaN size is refused too.
    if (!(width > 0 && length > 0) || resolution < 2 || layerCount < 1 || layerResolution < 1) {
        throw std::invalid_argument("A terrain needs an area, two height samples a side and one layer");
    }
    // The index just past the last row equals the number of samples.
    _heights.resize(HeightIndex(0, resolution));
    _weights.resize(WeightIndex(0, layerResolution, 0));
    // The weights of a cell lie side by side, so with 3 layers this sets entries 0, 3, 6 and so
    // on.
    for (size_t cell = 0; cell < _weights.size(); cell += static_cast<size_t>(layerCount)) _weights[cell] = 1;
}

void TerrainData::SetHeight(int x, int z, float height) {
    _heights[HeightIndex(x, z)] = std::isfinite(height) ? height : 0;
}

Vec3 TerrainData::SamplePoint(int x, int z) const {
    const auto squares = static_cast<float>(_resolution - 1);
    return {_width * static_cast<float>(x) / squares, Height(x, z), _length * static_cast<float>(z) / squares};
}

Vec3 TerrainData::SampleNormal(int x, int z) const {
    const int last = _resolution - 1;
    // At an edge the missing neighbour is replaced by the sample itself, which leaves a one-sided
    // slope.
    const Vec3 alongX = SamplePoint(std::min(x + 1, last), z) - SamplePoint(std::max(x - 1, 0), z);
    const Vec3 alongZ = SamplePoint(x, std::min(z + 1, last)) - SamplePoint(x, std::max(z - 1, 0));
    // Z cross x points up; the other order would turn the normals down.
    return glm::normalize(glm::cross(alongZ, alongX));
}

float TerrainData::HeightAt(float x, float z) const {
    const auto squares = static_cast<float>(_resolution - 1);
    // Fmax drops a NaN in favour of 0, so the cast below gets a number in range.
    const float gridX = std::fmin(std::fmax(x / _width, 0.0f), 1.0f) * squares;
    const float gridZ = std::fmin(std::fmax(z / _length, 0.0f), 1.0f) * squares;
    // On the far edge this picks the last square with u = 1, not one beyond the grid.
    const int i = std::min(static_cast<int>(gridX), _resolution - 2);
    const int j = std::min(static_cast<int>(gridZ), _resolution - 2);
    const float u = gridX - static_cast<float>(i);
    const float v = gridZ - static_cast<float>(j);
    if (u + v <= 1) return Height(i, j) * (1 - u - v) + Height(i + 1, j) * u + Height(i, j + 1) * v;
    // With u = 0.75 and v = 0.5 the weights are 0.25, 0.5 and 0.25. On the diagonal both formulas
    // agree, so the surface has no step.
    return Height(i + 1, j + 1) * (u + v - 1) + Height(i + 1, j) * (1 - v) + Height(i, j + 1) * (1 - u);
}

}  // namespace engine
