/*
 * Turns an image's box, sprite and shape settings into brush calls. Draw finds the rectangle that
 * shows and the one where the whole picture would lie, then takes one of four routes: a swept
 * sector, nine slices, a traced outline or a single quad. Apart from the nine slices, texture
 * coordinates come from a point's place in the whole picture, so a partial fill cuts the picture
 * off and does not squeeze it. Colours come from a gradient laid over the full box in the same
 * way.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

namespace engine::ui {
namespace {

using Outline = std::vector<OverlayVertex>;

Vec2 UvAt(Vec2 point, const Rect& picture) { return (point - picture.min) / picture.Size(); }

/// A rectangle with round corners, perhaps leaning.
struct Shape {
    Rect rect;
    float radius;
    float slant;
    int cornerSteps;
    Rect picture;

    /// Anticlockwise, `inset` inside the edge.
    Outline Trace(float inset, const Gradient& paint, float opacity = 1) const {
        // An inset deeper than the shape collapses it onto its centre instead of turning it inside
        // out. A negative inset grows the box and the radius together: radius 10 at inset -0.5
        // gives 10.5, so the arcs stay concentric.
        const Vec2 half = glm::max(rect.Size() / 2.f - inset, Vec2{0});
        const float round = Clamp(radius - inset, 0, std::min(half.x, half.y));
        const std::array<Vec2, 4> centres = CornersOf({round - half, half - round});
        Outline outline;
        outline.reserve(4 * (cornerSteps + 1));
        // Corner 0 sweeps from 180 to 270 degrees, and each next one a quarter turn on. The number
        // of points does not depend on the inset, so two traces of one shape pair up point for
        // point when they are joined by a band.
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= cornerSteps; ++step) {
                const float turn = static_cast<float>(step) / static_cast<float>(std::max(1, cornerSteps));
                const float angle = (static_cast<float>(corner + 2) + turn) * kPi / 2;
                const Vec2 offset = centres[corner] + round * Vec2{std::cos(angle), std::sin(angle)};
                // The lean grows with the height over the centre: at slant 0.2 a point 50 above
                // moves 10 to the right, one 50 below 10 to the left. The texture is looked up
                // after that, so the outline leans but the picture stays upright.
                const Vec2 point = rect.Center() + offset + Vec2{offset.y * slant, 0};
                outline.push_back({point, UvAt(point, picture), paint.At(point) * kWhite.WithAlpha(opacity)});
            }
        }
        return outline;
    }
};

/// Enough for a corner to stray from its arc by about a quarter of a pixel.
int CornerSteps(float radius, float pixelSize) {
    // Steps grow with the root of the radius in pixels: 16 pixels give 1.1 * 4 = 4.4, so 5 steps.
    if (radius <= 0) return 0;
    return pixelSize > 0 ? std::clamp(CeilToInt(1.1f * std::sqrt(radius / pixelSize)), 2, 16) : 4;
}

/// The part of `rect` that a clock's hand sweeps, going `sweep` degrees on from `start`.
void DrawSector(Brush& brush, const Rect& rect, float start, float sweep, const Rect& picture, const Gradient& paint) {
    Outline fan;
    const auto add = [&](Vec2 point) { fan.push_back({point, UvAt(point, picture), paint.At(point)}); };
    const auto addEdgePoint = [&](float degrees) {
        const Vec2 hand{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
        // Dividing by the larger part pushes the hand from the circle out to the box's edge; 45
        // degrees lands exactly in a corner, even when the box is not square.
        add(rect.Center() + rect.Size() / 2.f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    add(rect.Center());
    addEdgePoint(start);
    // Without a point at each corner passed, the fan would cut it off. The first is strictly after
    // `start`: 0 gives 45, and 45 gives 135, so no point is doubled.
    for (float corner = start + 90 - Repeat(start - 45, 90); corner < start + sweep; corner += 90) addEdgePoint(corner);
    addEdgePoint(start + sweep);
    brush.Fan(fan);
}

void DrawSliced(Brush& brush, const Rect& rect, const Sprite& sprite, const Gradient& paint) {
    // Capped so that opposite borders meet but never overlap: a border of 20 in a box 30 high is
    // drawn 15 wide, still showing its full part of the texture.
    const Vec2 edge{std::min({sprite.border, rect.Width() / 2, rect.Height() / 2})};
    const Vec2 uvEdge = sprite.border / sprite.Size();
    const std::array<Vec2, 4> lines{rect.min, rect.min + edge, rect.max - edge, rect.max};
    const std::array<Vec2, 4> uvs{Vec2{0}, uvEdge, 1.f - uvEdge, Vec2{1}};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            brush.Quad(cell(lines), paint, cell(uvs));
        }
    }
}

}  // namespace

void Image::Draw(Brush& brush) const {
    const Rect box = Area().LocalRect();
    const float amount = Clamp01(fillAmount);
    if (amount <= 0 || box.IsEmpty() || brush.Hides(box)) return;

    const Rect picture = PictureRect(box);
    const Gradient paint{color, color * shade, box, shadeAxis};
    Rect rect = box.Intersection(picture);
    brush.style = {.texture = sprite ? sprite->texture : nullptr};
    if (fill != Fill::Radial) {
        const Axis axis = fill == Fill::Horizontal ? kHorizontal : kVertical;
        rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    } else if (amount < 1) {
        // A full radial fill goes on below instead, and so does get corners and borders.
        return DrawSector(brush, rect, fillStartAngle, amount * 360, picture, paint);
    }

    if (sprite && sprite->border > 0) {
        DrawSliced(brush, rect, *sprite, paint);
    } else if (cornerRadius > 0 || slant != 0 || softness > 0 || borderWidth > 0) {
        DrawShape(brush, rect, picture, paint);
    } else {
        brush.Quad(rect, paint, {UvAt(rect.min, picture), UvAt(rect.max, picture)});
    }
}

Rect Image::PictureRect(const Rect& box) const {
    if (!sprite || scaling == Scaling::Stretch) return box;
    // A 200 x 100 sprite in a 100 x 100 box has ratios 0.5 and 1: Contain draws it 100 x 50, Cover
    // 200 x 100, reaching 50 beyond each side.
    const Vec2 ratio = box.Size() / sprite->Size();
    const float scale = scaling == Scaling::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = sprite->Size() * scale / 2.f;
    return {box.Center() - half, box.Center() + half};
}

/// Edges are smoothed by a band, one pixel wide, that fades out.
void Image::DrawShape(Brush& brush, const Rect& rect, const Rect& picture, const Gradient& paint) const {
    const float radius = std::min({cornerRadius, rect.Width() / 2, rect.Height() / 2});
    const Shape shape{rect, radius, slant, CornerSteps(radius, brush.PixelSize()), picture};
    const float fade = std::max(softness, brush.PixelSize()) / 2;

    // With a border, the solid body ends beneath the line, so no gap opens between them: for width
    // 4 and fade 0.5 it stops 2.5 inside, where the line is solid from 0.5 to 3.5.
    const Outline body = shape.Trace(borderWidth / 2 + fade, paint);
    brush.Fan(body);
    if (fade > 0) brush.Band(body, shape.Trace(-fade, paint, 0));
    if (borderWidth <= 0) return;

    brush.style = {};
    const Gradient line{borderColor};
    // The maximum keeps the inner outline from crossing the outer one when the border is thinner
    // than its two fades.
    const Outline inner = shape.Trace(std::max(fade, borderWidth - fade), line), outer = shape.Trace(fade, line);
    brush.Band(shape.Trace(borderWidth + fade, line, 0), inner);
    brush.Band(inner, outer);
    brush.Band(outer, shape.Trace(-fade, line, 0));
}

}  // namespace engine::ui
