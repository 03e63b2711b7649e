/*
 * Counts the fingers on a control and turns that into its look and its clicks. Affect, run as the
 * surfaces are worked out, changes only the surface passed to it.
 */
#include "engine/ui/control.h"

#include "engine/core/clock.h"

namespace engine::ui {
namespace {

constexpr float kSpringBackSeconds = 0.14f;

}  // namespace

void Control::OnPointerDown(const Pointer&) { ++_fingers; }

void Control::OnPointerUp(const Pointer&) {
    // Must come before the count drops, or the last finger's lifting would go unnoticed.
    if (IsPressed()) _releaseTime = Clock::UnscaledTime();
    _fingers = std::max(0, _fingers - 1);
}

void Control::Affect(Surface& surface) const {
    if (!interactable) surface.tint = surface.tint * disabledTint;
    // Depth is 1 while pressed and eases back to 0 after the release.
    const float depth = IsPressed() ? 1 : SmoothStep(1, 0, (Clock::UnscaledTime() - _releaseTime) / kSpringBackSeconds);
    if (depth == 0 || !surface.forDrawing) return;

    const float scale = Lerp(1, pressedScale, depth);
    const Vec3 centre{Area().LocalRect().Center(), 0};
    // The shift keeps the centre in place: with the centre at 50 and a scale of 0.94, it is 3, and
    // 3 + 47 is 50 again.
    surface.matrix *= Compose(centre * (1 - scale), kNoRotation, Vec3{scale});
    surface.tint = surface.tint * Lerp(kWhite, pressedTint, depth);
}

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) OnClick.Raise();
}

}  // namespace engine::ui
