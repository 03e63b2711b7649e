#pragma once

#include <array>
#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/element.h"

namespace engine::ui {

/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// A colour that changes evenly across a rectangle.
struct Gradient {
    Color from;
    Color to = from;
    Rect area;
    Axis axis = kVertical;  ///< From top to bottom, or from left to right.

    Color At(Vec2 point) const {
        const float t = InverseLerp(area.min[axis], area.max[axis], point[axis]);
        return Lerp(from, to, axis == kVertical ? 1 - t : t);
    }
};

/// Adds shapes, given in an object's own space, to a draw list: placed, tinted and clipped by the object's surface.
class Brush {
public:
    using Vertices = std::span<const OverlayVertex>;

    Brush(DrawList& list, const Surface& surface, bool inPixels)
        : _list(list), _surface(surface), _inPixels(inPixels) {}

    OverlayStyle style;

    /// A screen pixel in the object's units; 0 in the world, where that is not known.
    float PixelSize() const;
    /// Whether masks or the screen's edge hide all of it.
    bool Hides(const Rect& rect) const;

    void Quad(const Rect& rect, const Gradient& paint, const Rect& uv = {});
    /// Triangles that share the first vertex.
    void Fan(Vertices vertices);
    /// Fills the space between two closed outlines of equally many vertices.
    void Band(Vertices inner, Vertices outer);

private:
    void Append(Vertices vertices);
    void Flush();

    DrawList& _list;
    const Surface& _surface;
    bool _inPixels;
};

}  // namespace engine::ui
