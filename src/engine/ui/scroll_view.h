#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Shows and sets how far a scroll view is scrolled.
class Scrollbar final : public Control, public DragHandler {
public:
    Scrollbar() { pressedScale = 1; }

    // Set by the template.
    Axis axis = kVertical;
    Ref<Box> handle;  ///< Its anchors are set to the part that is in view.

    /// 0 at the left or the bottom, 1 at the other end.
    Event<float> OnScrolled;

    void Show(float position, float shareInView);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    float _shareInView = 0;
};

/// Lets a finger or the mouse wheel move a child that is larger than this object's box. The content glides on when let
/// go, and springs back from beyond its ends. Add a Mask to clip it.
class ScrollView final : public Element, public DragHandler {
public:
    // Set by the template.
    Ref<Box> content;
    Axis axis = kVertical;
    bool endless = false;      ///< The content has no ends to stop at.
    Ref<Scrollbar> scrollbar;  ///< Hidden while everything is in view. Optional.

    Vec2 velocity;  ///< Canvas units a second.

    /// 0 when the content's left or bottom end is in view, 1 when the other is.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Moves the content to that anchored position along the axis, or as near to it as its ends allow.
    void SlideTo(float position, float seconds);
    bool IsDragged() const { return _dragged; }

    void OnDragPossible(const Pointer&) override { velocity = {}; }
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { _dragged = false; }
    void OnWheel(float notches) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Glide(float seconds);
    void Shift(float distance);
    /// How much longer the content is than the view.
    float HiddenLength() const;
    /// How much of it lies before the view's left or bottom edge.
    float Offset() const;
    /// The shift that would bring it back within its ends.
    float Overshoot() const;

    Tween _slide;
    bool _dragged = false;
    float _draggedThisFrame = 0;
};

}  // namespace engine::ui
