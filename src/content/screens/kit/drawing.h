#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"

/// Flat pictures made of shapes. They lie in a square from -50 to 50 with y up; angles are clockwise from the top.
namespace content::drawing {

using engine::Vec2;

/// How far a point is from the shape's edge; negative inside.
struct Shape {
    std::function<float(Vec2)> distance;

    Shape Moved(Vec2 offset) const;
    Shape Turned(float degrees) const;
    Shape Scaled(float factor) const;
    Shape Grown(float amount) const;
    /// A line of that width along its edge.
    Shape Outline(float width) const;
    /// Itself and its mirror image in the y axis.
    Shape Mirrored() const;
    /// So many copies, evenly turned about the middle.
    Shape Around(int count) const;
};

Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);

Shape Disc(Vec2 centre, float radius);
Shape Oval(Vec2 centre, Vec2 radii);
Shape Slab(Vec2 centre, Vec2 size, float cornerRadius = 0);
/// With round ends and joins.
Shape Stroke(std::vector<Vec2> points, float width);
Shape Arc(Vec2 centre, float radius, float from, float to, float width);
Shape Polygon(std::vector<Vec2> corners);
Shape Star(int points, float outerRadius, float innerRadius);

struct Layer {
    Shape shape;
    engine::Color color = engine::kWhite;
};

/// The layers from back to front, on a clear square of so many pixels a side.
engine::Bitmap Paint(const std::vector<Layer>& layers, int pixels);

}  // namespace content::drawing
