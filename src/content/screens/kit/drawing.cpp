/*
 * Describes shapes as signed distance functions and samples them into bitmaps. Primitives and
 * operations return closures over copies of their inputs, so an expression builds one nested
 * function, and no distance is measured until Paint calls it. Paint asks each layer for its
 * distance at every pixel centre and turns that into soft-edged cover, so the operations have to
 * keep distances in units of the square.
 */
#include "content/screens/kit/drawing.h"

#include "engine/core/parallel.h"

namespace content::drawing {

using namespace engine;

namespace {

constexpr float kSide = 100;
constexpr int kRowsPerBatch = 32;

Vec2 Heading(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

// The two ends must differ, since the squared length of the segment is a divisor.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    return Distance(point, a + along * Clamp01(glm::dot(point - a, along) / glm::dot(along, along)));
}

// Half-clear over fully clear gives an alpha of 0.5 and a blend of 0.5 / 0.5 = 1, so nothing of
// the clear colour leaks in.
Color Over(Color top, Color under) {
    const float alpha = top.a + under.a * (1 - top.a);
    return alpha > 0 ? Lerp(under, top, top.a / alpha).WithAlpha(alpha) : top;
}

Color ColorAt(const std::vector<Layer>& layers, Vec2 point, float pixelSize) {
    // Clear pixels carry the colour of a shape close by, or blending would darken its edge.
    Color color = kWhite.WithAlpha(0);
    for (const Layer& layer : layers) {
        // Measured in pixels. Cover is 0.5 on the edge, 1 from half a pixel inside and 0 from half
        // a pixel outside.
        const float outside = layer.shape.distance(point) / pixelSize;
        if (outside < 3) color = Over(layer.color.WithAlpha(layer.color.a * Clamp01(0.5f - outside)), color);
    }
    return color;
}

}  // namespace

Shape Shape::Moved(Vec2 offset) const {
    // The function is copied into inner because naming distance in the lambda would capture this,
    // often a temporary that is gone before Paint runs.
    return {[=, inner = distance](Vec2 p) { return inner(p - offset); }};
}

Shape Shape::Turned(float degrees) const {
    const Vec2 up = Heading(degrees), right = Heading(degrees + 90);
    // Turned(90) reads the point (40, 0) as (0, 40), so what was at the top is now at the right.
    return {[=, inner = distance](Vec2 p) { return inner({glm::dot(p, right), glm::dot(p, up)}); }};
}

Shape Shape::Scaled(float factor) const {
    // Multiplying the result back keeps it in units of the square, so edges stay as sharp as
    // before. The factor must be above 0.
    return {[=, inner = distance](Vec2 p) { return inner(p / factor) * factor; }};
}

Shape Shape::Grown(float amount) const {
    return {[=, inner = distance](Vec2 p) { return inner(p) - amount; }};
}

Shape Shape::Outline(float width) const {
    return {[=, inner = distance](Vec2 p) { return std::abs(inner(p)) - width / 2; }};
}

Shape Shape::Mirrored() const {
    return {[inner = distance](Vec2 p) { return std::min(inner(p), inner({-p.x, p.y})); }};
}

Shape Shape::Around(int count) const {
    Shape all = *this;
    for (int i = 1; i < count; ++i) all = all | Turned(360.f * static_cast<float>(i) / static_cast<float>(count));
    return all;
}

Shape operator|(Shape a, Shape b) {
    return {[=](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }};
}

Shape operator&(Shape a, Shape b) {
    return {[=](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }};
}

Shape operator-(Shape a, Shape b) {
    return {[=](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Shape Disc(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return Distance(p, centre) - radius; }};
}

Shape Oval(Vec2 centre, Vec2 radii) {
    // Exact on the shorter axis but not on the longer: with radii 20 and 40, a point 10 beyond the
    // long end measures 5, so the edge is softer there.
    return {[=](Vec2 p) { return (Length((p - centre) / radii) - 1) * std::min(radii.x, radii.y); }};
}

Shape Slab(Vec2 centre, Vec2 size, float cornerRadius) {
    return {[=](Vec2 p) {
        const Vec2 beyond = glm::abs(p - centre) - size / 2.f + cornerRadius;
        return Length(glm::max(beyond, Vec2{0})) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    }};
}

Shape Stroke(std::vector<Vec2> points, float width) {
    return {[=](Vec2 p) {
        float nearest = kSide;
        for (size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        }
        return nearest - width / 2;
    }};
}

Shape Arc(Vec2 centre, float radius, float from, float to, float width) {
    const Vec2 end = Heading((to - from) / 2);
    const Shape upright{[=](Vec2 p) {
        p.x = std::abs(p.x);
        // The arc is measured as if centred on the top, with x folded to one side. A point past
        // its end is measured to the round cap, any other to the circle. From 75 to 365 becomes
        // 145 either side of the top, then a turn by 220.
        return (end.y * p.x > end.x * p.y ? Distance(p, end * radius) : std::abs(Length(p) - radius)) - width / 2;
    }};
    return upright.Turned((from + to) / 2).Moved(centre);
}

Shape Polygon(std::vector<Vec2> corners) {
    return {[=](Vec2 p) {
        float nearest = kSide;
        bool inside = false;
        Vec2 a = corners.back();
        for (const Vec2& b : corners) {
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Each edge crossed to the right of the point flips the flag, so the corners may run
            // either way round. The first test also keeps level edges from dividing by zero.
            inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
            a = b;
        }
        return inside ? -nearest : nearest;
    }};
}

Shape Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = 180.f * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(Heading(angle) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(corners);
}

Bitmap Paint(const std::vector<Layer>& layers, int pixels) {
    const float pixelSize = kSide / static_cast<float>(pixels);
    Bitmap bitmap{pixels, pixels};
    ParallelFor(pixels, kRowsPerBatch, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            // At 128 pixels each one is 0.78 units wide, so centres run from -49.6 to 49.6, and
            // row 0 is the bottom one.
            for (int x = 0; x < pixels; ++x)
                bitmap.Set(x, y, ColorAt(layers, (Vec2{x, y} + 0.5f) * pixelSize - kSide / 2, pixelSize));
        }
    });
    return bitmap;
}

}  // namespace content::drawing
