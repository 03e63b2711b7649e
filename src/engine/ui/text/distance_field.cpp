/*
 * Draws a shape's signed distances from its contour edges. Measure lowers a squared distance per
 * pixel for the edges that bound the shape, and a Scanline through each row of pixel centres then
 * supplies the sign. Squares are kept until the end, so one root per pixel is enough.
 */
#include "engine/ui/text/distance_field.h"

namespace engine::ui {
namespace {

/// Where the contours cross one horizontal line.
class Scanline {
public:
    Scanline(const std::vector<Edge>& edges, float y) {
        for (const auto& [from, to] : edges) {
            // An end exactly on the line counts as below it, so a corner shared by two edges is
            // not crossed twice. Level edges are skipped too, which keeps the division below from
            // having a zero divisor.
            if ((from.y > y) == (to.y > y)) continue;
            _crossings.push_back({from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1});
        }
    }

    bool IsInside(float x) const {
        int winding = 0;
        for (const Crossing& crossing : _crossings) winding += crossing.x < x ? crossing.direction : 0;
        return winding != 0;
    }

private:
    struct Crossing {
        float x;
        int direction;
    };

    std::vector<Crossing> _crossings;
};

/// Where strokes overlap, an edge runs through the inside of the shape, and would show as a seam.
bool IsBuried(const Edge& edge, const std::vector<Edge>& edges) {
    const Vec2 along = glm::normalize(edge.to - edge.from), middle = (edge.from + edge.to) / 2.f;
    const Vec2 aside = Vec2{along.y, -along.x} * 0.1f;
    const auto inside = [&](Vec2 point) { return Scanline{edges, point.y}.IsInside(point.x); };
    // Filled on both sides, a tenth of a pixel away, means that the edge bounds nothing.
    return inside(middle + aside) && inside(middle - aside);
}

/// Lowers the squared distances of the pixels within reach of the edge.
void Measure(const Edge& edge, IVec2 size, float reach, std::vector<float>& squaredDistances) {
    const IVec2 first = glm::max(IVec2{glm::min(edge.from, edge.to) - reach}, 0);
    const IVec2 last = glm::min(IVec2{glm::max(edge.from, edge.to) + reach}, size - 1);
    const Vec2 along = edge.to - edge.from, perLength = along / glm::dot(along, along);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2{x, y} + 0.5f - edge.from;
            // Clamping the fraction makes pixels past an end measure to that end. For an edge from
            // (0, 0) to (10, 0), the centre (4.5, 3.5) gives 0.45, a gap of (0, 3.5) and 12.25.
            const Vec2 gap = offset - along * Clamp01(glm::dot(offset, perLength));
            float& nearest = squaredDistances[y * size.x + x];
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
}

}  // namespace

Bitmap MakeDistanceField(std::vector<Edge> edges, IVec2 size, float spread) {
    // An edge without length has no direction, and would divide by zero in IsBuried and Measure.
    std::erase_if(edges, [](const Edge& edge) { return edge.from == edge.to; });
    std::vector<float> squaredDistances(static_cast<size_t>(size.x) * size.y, Square(spread));
    for (const Edge& edge : edges) {
        if (!IsBuried(edge, edges)) Measure(edge, size, spread, squaredDistances);
    }

    Bitmap field{size.x, size.y, PixelFormat::Alpha};
    for (int y = 0; y < size.y; ++y) {
        // Buried edges belong here, as the winding count needs closed contours.
        const Scanline line{edges, static_cast<float>(y) + 0.5f};
        for (int x = 0; x < size.x; ++x) {
            const float distance = std::sqrt(squaredDistances[y * size.x + x]) / spread;
            // With a spread of 8, a pixel 2 inside is stored as 159 and one 2 outside as 96.
            const float inward = line.IsInside(static_cast<float>(x) + 0.5f) ? distance : -distance;
            *field.At(x, y) = static_cast<uint8_t>(RoundToInt(127.5f * (1 + inward)));
        }
    }
    return field;
}

}  // namespace engine::ui
