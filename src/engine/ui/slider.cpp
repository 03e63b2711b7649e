/*
 * Turns a finger's place on the track into a number and shows it through anchors. Presses and
 * drags both end in SetValue, which raises OnValueChanged only when the stored number has changed.
 */
#include "engine/ui/slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN differs even from itself, so a stored one would make SetValue raise its event on every
    // call.
    if (std::isnan(value)) value = minValue;
    _value = Clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!interactable) return;
    SceneObject& track = handle ? *handle->Object().Parent() : Object();
    const Rect rect = Box::Of(track).LocalRect();
    SetNormalizedValue(InverseLerp(rect.min.x, rect.max.x, track.PointToLocal({pointer.position, 0}).x));
}

}  // namespace engine::ui
