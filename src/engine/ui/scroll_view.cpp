/*
 * Moves the content along one axis by changing its anchored position. Drags, wheel steps and
 * glides go through Shift. Once a frame OnLateFrame turns the drag into a velocity, or lets Glide
 * carry the content on after release, then refreshes the scrollbar, whose own touches come back
 * through OnScrolled. A positive shift lowers Offset by the same amount, so shifting by Overshoot
 * returns to the nearest end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.08f;
constexpr float kRestingSpeed = 8;
constexpr float kSpringSeconds = 0.09f;
constexpr float kDragBeyondEnds = 0.35f;  ///< Share of the finger's way that the content follows there.
constexpr float kVelocityResponse = 20;   ///< Per second.
constexpr float kWheelStep = 120;

}  // namespace

void Scrollbar::Show(float position, float shareInView) {
    _shareInView = Clamp(shareInView, 0.05f, 1);
    if (!handle) return;
    Vec2 min{0}, max{1};
    min[axis] = Clamp01(position) * (1 - _shareInView);
    max[axis] = min[axis] + _shareInView;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const Pointer& pointer) {
    if (!interactable) return;
    const Rect rect = Area().LocalRect();
    // Half a handle is taken off both ends so that its middle lands under the finger: on a track
    // from 0 to 200 with a share of 0.2, a finger at 60 gives (60 - 20) / 160 = 0.25.
    const float margin = rect.Size()[axis] * _shareInView / 2;
    const float finger = Object().PointToLocal({pointer.position, 0})[axis];
    OnScrolled.Raise(InverseLerp(rect.min[axis] + margin, rect.max[axis] - margin, finger));
}

float ScrollView::NormalizedPosition() const { return InverseLerp(0, HiddenLength(), Offset()); }

void ScrollView::SetNormalizedPosition(float position) {
    Layout::UpdateAll();
    velocity = {};
    if (HiddenLength() > 0) Shift(Offset() - Clamp01(position) * HiddenLength());
}

void ScrollView::SlideTo(float position, float seconds) {
    _slide.Kill();
    velocity = {};
    Layout::UpdateAll();
    const Vec2 from = content->AnchoredPosition();
    // The content jumps to its target first, to find where the ends stop it, then goes back and
    // slides there.
    Shift(position - from[axis]);
    Shift(Overshoot());
    if (seconds <= 0) return;
    const Vec2 to = content->AnchoredPosition();
    _slide = content->SetAnchoredPosition(from).SlideTo(to, seconds);
}

void ScrollView::OnBeginDrag(const Pointer&) {
    _slide.Kill();
    _dragged = true;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    float distance = Object().VectorToLocal({pointer.delta, 0})[axis];
    // The product is negative when the finger pulls further out: at an overshoot of -30, a move of
    // 10 counts as 3.5, but one of -10 in full.
    if (Overshoot() * distance < 0) distance *= kDragBeyondEnds;
    Shift(distance);
    _draggedThisFrame += distance;
}

void ScrollView::OnWheel(float notches) {
    velocity = {};
    Shift(notches * (axis == kVertical ? -kWheelStep : kWheelStep));
    Shift(Overshoot());
}

void ScrollView::OnStart() {
    if (scrollbar) scrollbar->OnScrolled.Add(this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnDisable() {
    _dragged = false;
    velocity = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Clock::UnscaledDelta();
    if (!content || seconds <= 0) return;
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragged) {
        velocity[axis] = Lerp(velocity[axis], dragged / seconds, seconds * kVelocityResponse);
    } else {
        Glide(seconds);
    }

    if (!scrollbar) return;
    scrollbar->Object().SetActive(HiddenLength() > 0.5f);
    scrollbar->Show(NormalizedPosition(), Area().Size()[axis] / std::max(1.f, content->Size()[axis]));
}

void ScrollView::Glide(float seconds) {
    float& speed = velocity[axis];
    if (const float overshoot = Overshoot(); std::abs(overshoot) > 0.1f) {
        // Damping from 0 to the overshoot yields this frame's step, not a position, and leaves the
        // new speed in velocity.
        Shift(SmoothDamp(0, overshoot, speed, kSpringSeconds, seconds));
    } else if (std::abs(speed) > kRestingSpeed) {
        // The power keeps the decay independent of the frame rate: 1000 falls to 80 in one second,
        // however that is divided.
        speed *= std::pow(kSpeedLeftAfterOneSecond, seconds);
        Shift(speed * seconds);
    } else {
        speed = 0;
    }
}

void ScrollView::Shift(float distance) {
    Vec2 position = content->AnchoredPosition();
    position[axis] += distance;
    content->SetAnchoredPosition(position);
}

float ScrollView::HiddenLength() const { return std::max(0.f, content->Size()[axis] - Area().Size()[axis]); }

float ScrollView::Offset() const {
    // Content shorter than the view counts as long as the view, having grown about its pivot.
    const float length = std::max(content->Size()[axis], Area().Size()[axis]);
    // With a view from -100 to 100 and content 800 long, pivot 1, at 100, the low end is at -700
    // and the offset is 600, all of HiddenLength, so the top is in view.
    return Area().LocalRect().min[axis] - (content->Object().LocalPosition()[axis] - content->Pivot()[axis] * length);
}

float ScrollView::Overshoot() const { return endless ? 0 : Offset() - Clamp(Offset(), 0, HiddenLength()); }

}  // namespace engine::ui
