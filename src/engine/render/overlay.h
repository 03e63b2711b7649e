#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

struct OverlayVertex {
    Vec2 position;
    Vec2 uv;
    Color color;  ///< Not premultiplied; multiplies the texture.
};

/// How triangles are filled. Neighbours in a list that agree in this are drawn together.
struct OverlayStyle {
    std::shared_ptr<const Texture> texture;  ///< None for plain colour, which is by far the cheapest.
    std::optional<Rect> clip;                ///< In the list's own units.
    /// The texture's alpha is a signed distance: a half on the shape's edge, more inside. The edge is one pixel soft.
    bool distanceField = false;
    float dilate = 0;        ///< Moves the edge outward, in units of the field (bold).
    float outlineWidth = 0;  ///< Beyond the edge, in units of the field.
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const OverlayStyle&) const = default;
};

/// Flat triangles, drawn in the order they were added; either side shows.
class DrawList {
public:
    struct Batch {
        OverlayStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                      std::span<const uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const OverlayStyle& style, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c,
                 const OverlayVertex& d);
    void Clear();

    const std::vector<OverlayVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<OverlayVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
};

/// The flat things of one drawn frame.
struct Overlay {
    /// A list that stands in the world, in the plane z = 0 of its matrix.
    struct Panel {
        DrawList list;
        Mat4 toWorld{1};
        bool depthTest = true;  ///< The world hides it where it stands in front.
    };

    DrawList screen;           ///< Over everything, in pixels from the bottom left corner.
    std::vector<Panel> world;  ///< The renderer sorts these from far to near.

    /// Raised for each frame that is drawn, and for no other, with an empty overlay to fill.
    static inline Event<Overlay&> OnCollect;
};

}  // namespace engine
