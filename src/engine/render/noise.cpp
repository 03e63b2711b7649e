/*
 * Builds repeatable noise from an integer hash. TilingNoise blends the hashes of the four grid
 * corners round a point, and FractalNoise sums ever finer layers of it; no state is kept.
 */
#include "engine/render/noise.h"

#include <cstdint>

namespace engine {

float Hash(int x, int y, int seed) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u +
                    static_cast<uint32_t>(seed) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // 24 bits remain, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

float TilingNoise(const Vec2& point, const IVec2& cells, int seed) {
    const Vec2 scaled = glm::fract(point) * Vec2(cells);
    // Rounding can make `scaled` equal `cells`, hence the remainder. With 4 cells, 0.9 scales to
    // 3.6 and blends cell 3 with cell 0, which closes the seam.
    const IVec2 low = IVec2(scaled) % cells;
    const IVec2 high = (low + 1) % cells;
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(scaled));
    return glm::mix(glm::mix(Hash(low.x, low.y, seed), Hash(high.x, low.y, seed), blend.x),
                    glm::mix(Hash(low.x, high.y, seed), Hash(high.x, high.y, seed), blend.x), blend.y);
}

float FractalNoise(const Vec2& point, int cells, int layers, int seed) {
    float sum = 0;
    float total = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const float weight = 1.0f / static_cast<float>(1 << layer);
        // The shift keeps the layers' grids from lining up.
        sum += weight * TilingNoise(point + 0.137f * static_cast<float>(layer), IVec2(cells << layer), seed + layer);
        total += weight;
    }
    // Three layers weigh 1 + 0.5 + 0.25 = 1.75. `layers` must be at least 1.
    return sum / total;
}

}  // namespace engine
