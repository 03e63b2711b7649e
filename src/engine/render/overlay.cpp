/*
 * Gathers triangles into one vertex list and one index list, cut into batches of equal style.
 * Indices are rebased as they arrive, so a batch needs only its range.
 */
#include "engine/render/overlay.h"

namespace engine {

void DrawList::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    // Only the last batch may grow, since joining an earlier one would change the drawing order:
    // styles A, B, A make three batches.
    if (_batches.empty() || _batches.back().style != style)
        _batches.push_back({style, static_cast<uint32_t>(_indices.size()), 0});
    _batches.back().indexCount += static_cast<uint32_t>(indices.size());

    // Taken before the vertices are appended: with 4 already there, index 2 becomes 6.
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const uint32_t index : indices) _indices.push_back(first + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const OverlayStyle& style, const OverlayVertex& a, const OverlayVertex& b,
                       const OverlayVertex& c, const OverlayVertex& d) {
    static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    const OverlayVertex corners[] = {a, b, c, d};
    AddTriangles(style, corners, kIndices);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

}  // namespace engine
