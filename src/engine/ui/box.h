#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine::ui {

/// Points of a rectangle, as fractions of it: for anchors, pivots and alignments.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Also the index of that coordinate in a vector.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// Distances inward from the four edges.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// The rectangle of an object on a canvas, in canvas units with y up. Its two anchors are fractions of the parent's
/// rectangle, and it follows them when that changes. Its pivot lies at the object's position, so moving, turning and
/// scaling the object does the same to the box. A new box is 100 x 100 and centred.
class Box final : public Component {
public:
    // Set by the template.
    float flex = 0;           ///< Its share of the room that a row or column has to spare.
    bool floating = false;    ///< The parent's layout leaves it alone.
    bool fitsWidth = false;   ///< As wide as its own text or layout needs.
    bool fitsHeight = false;  ///< As high as its own text or layout needs.

    /// The object's box, which is added when it has none.
    static Box& Of(SceneObject& object) { return object.GetOrAdd<Box>(); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// Of the pivot, from the point between the anchors that corresponds to it.
    Vec2 AnchoredPosition() const { return Vec2{Object().LocalPosition()} - _anchorPoint; }
    /// How much larger it is than the span between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 Size() const { return _size; }
    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (Vec2{1} - _pivot) * _size}; }

    /// Each setter leaves the other four properties as they are.
    Box& SetAnchors(Vec2 min, Vec2 max);
    Box& SetPivot(Vec2 pivot);
    Box& SetAnchoredPosition(Vec2 position);
    Box& SetSizeDelta(Vec2 delta);
    /// Sets the size delta that gives this size.
    Box& SetSize(Vec2 size) { return SetSizeDelta(_sizeDelta + size - _size); }

    /// Puts its own `point` at the parent's, plus `offset`.
    Box& Pin(Vec2 point, Vec2 offset, Vec2 size);
    /// Covers the parent but for a margin.
    Box& Fill(Insets margin = {});

    /// Moves the anchored position there from where it is now.
    Tween SlideTo(Vec2 position, float seconds);

    /// Asks for the layout that it takes part in to be done again. Needed only after changing a public field.
    void InvalidateLayout();

private:
    friend class Layout;

    void OnEnable() override;
    void OnParentChanged() override;
    /// Brings the size and position in line with the parent's rectangle, and then those of the children.
    void Follow(bool pivotMoved = false);

    Vec2 _anchorMin = kCenter;
    Vec2 _anchorMax = kCenter;
    Vec2 _pivot = kCenter;
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    Vec2 _anchorPoint;  ///< In the parent's space.
    bool _awaitsLayout = false;
};

}  // namespace engine::ui
