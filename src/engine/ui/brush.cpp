/*
 * Builds quads, fans and bands as triangles and hands them to a draw list. Each shape goes through
 * Append, which maps and tints its vertices by the surface, then gets its indices, and ends in
 * Flush, which sends it off and empties the buffers. The buffers are shared by all brushes, so one
 * shape must be flushed before the next begins.
 */
#include "engine/ui/brush.h"

#include "engine/core/screen.h"

namespace engine::ui {
namespace {

// The shape being put together. They keep their memory from one shape to the next.
std::vector<OverlayVertex> pendingVertices;
// Counted from the first vertex of the shape, which is right only while the vertex buffer starts
// out empty.
std::vector<uint32_t> pendingIndices;

}  // namespace

// The matrix's first column is as long as a unit is wide in pixels: at 2 pixels a unit, a pixel is
// 0.5 units. The lower bound keeps an object scaled to nothing from dividing by 0.
float Brush::PixelSize() const { return _inPixels ? 1 / std::max(0.01f, Length(Vec2{_surface.matrix[0]})) : 0; }

bool Brush::Hides(const Rect& rect) const {
    Rect shown = _surface.Map(rect);
    if (_surface.clip) shown = shown.Intersection(*_surface.clip);
    if (_inPixels) shown = shown.Intersection({{}, Screen::Size()});
    return shown.IsEmpty();
}

void Brush::Quad(const Rect& rect, const Gradient& paint, const Rect& uv) {
    if (rect.IsEmpty()) return;
    const std::array<Vec2, 4> corners = CornersOf(rect), uvs = CornersOf(uv);
    std::array<OverlayVertex, 4> vertices;
    for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], uvs[i], paint.At(corners[i])};
    Fan(vertices);
}

void Brush::Fan(Vertices vertices) {
    Append(vertices);
    // Four vertices give the triangles 0 1 2 and 0 2 3; fewer than three give none.
    for (uint32_t i = 2; i < vertices.size(); ++i) pendingIndices.insert(pendingIndices.end(), {0, i - 1, i});
    Flush();
}

void Brush::Band(Vertices inner, Vertices outer) {
    Append(inner);
    Append(outer);
    const auto count = static_cast<uint32_t>(inner.size());
    for (uint32_t i = 0; i < count; ++i) {
        // Wraps round to close the outline: after vertex 3 of 4 comes 0. The outer vertices follow
        // the inner ones, hence the added count.
        const uint32_t next = (i + 1) % count;
        pendingIndices.insert(pendingIndices.end(), {i, count + i, count + next, i, count + next, next});
    }
    Flush();
}

void Brush::Append(Vertices vertices) {
    for (const OverlayVertex& vertex : vertices) {
        pendingVertices.push_back({_surface.Map(vertex.position), vertex.uv, vertex.color * _surface.tint});
    }
}

void Brush::Flush() {
    // Replaces whatever clip the caller put in the style; the surface's is the one that counts.
    style.clip = _surface.clip;
    _list.AddTriangles(style, pendingVertices, pendingIndices);
    pendingVertices.clear();
    pendingIndices.clear();
}

}  // namespace engine::ui
