#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A number chosen along a horizontal track.
class Slider final : public Control, public DragHandler {
public:
    Slider() { pressedScale = 1; }

    // Set by the template.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Box> fill;    ///< Its right anchor follows the value. Optional.
    Ref<Box> handle;  ///< Its anchors follow the value; its parent is the track. Optional.

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Kept within the range, and whole if need be.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void OnEnable() override { SetValueSilently(_value); }

    float _value = 0;
};

}  // namespace engine::ui
