/*
 * Keeps a box's size and position in step with its parent's rectangle. The setters store anchors,
 * pivot or size delta and call Follow, which works out the anchor point and the size, and goes on
 * to the child boxes when the size or pivot changed. The position is held only in the object's
 * local position, as the anchor point plus the anchored position.
 */
#include "engine/ui/box.h"

#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

Rect ParentRect(const SceneObject& object) {
    const SceneObject* parent = object.ParentOrNull();
    const Ref<Box> box = parent ? parent->Get<Box>() : nullptr;
    return box ? box->LocalRect() : Rect{};
}

}  // namespace

Box& Box::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Follow();
    return *this;
}

Box& Box::SetPivot(Vec2 pivot) {
    // A new pivot shifts LocalRect, which the children measure from, even when the size stays the
    // same, so Follow is told of it.
    Follow(std::exchange(_pivot, pivot) != pivot);
    return *this;
}

Box& Box::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
    return *this;
}

Box& Box::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Follow();
    return *this;
}

Box& Box::Pin(Vec2 point, Vec2 offset, Vec2 size) {
    _anchorMin = _anchorMax = point;
    _sizeDelta = size;
    // SetPivot runs Follow, which applies the anchors and size stored above, so the offset is then
    // added to the new anchor point.
    return SetPivot(point).SetAnchoredPosition(offset);
}

Box& Box::Fill(Insets margin) {
    _anchorMin = kBottomLeft;
    _anchorMax = kTopRight;
    _sizeDelta = -margin.Total();
    // Uneven margins move the centre by half their difference: left 10 and right 30 make it 40
    // narrower than the parent and shift it by -10.
    return SetPivot(kCenter).SetAnchoredPosition(Vec2{margin.left - margin.right, margin.bottom - margin.top} / 2.f);
}

Tween Box::SlideTo(Vec2 position, float seconds) {
    return Tween::Value(Object(), AnchoredPosition(), position, seconds, [this](Vec2 at) { SetAnchoredPosition(at); });
}

void Box::InvalidateLayout() { Layout::Invalidate(*this); }

void Box::OnEnable() {
    Follow();
    InvalidateLayout();
}

void Box::OnParentChanged() { Follow(); }

void Box::Follow(bool pivotMoved) {
    const Rect parent = ParentRect(Object());
    const Vec2 anchorPoint = parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    if (anchorPoint != _anchorPoint) {
        // Read before the anchor point changes, because it is measured from the old point and must
        // keep its value from the new one.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    // Anchors at 0 and 1 with a delta of -40 give 60 in a parent 100 wide; equal anchors leave the
    // delta alone as the size.
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    if (size == _size && !pivotMoved) return;
    _size = size;
    InvalidateLayout();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const Ref<Box> child = Object().Child(i).Get<Box>()) child->Follow();
    }
}

}  // namespace engine::ui
