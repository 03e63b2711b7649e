#include "game/vehicle/tuning/tuning_rows.h"

namespace game {

void CarAttributeSlider::OnEnable() {
    Listen(slider->OnValueChanged, &CarAttributeSlider::ChangeVauleText);
    Listen(increaseButton->OnClick, &CarAttributeSlider::IncreaseSliderValue);
    Listen(decreaseButton->OnClick, &CarAttributeSlider::DecreaseSliderValue);
}

void CarAttributeSlider::SetValue(float value) {
    slider->SetValue(value);
    ChangeVauleText(GetValue());
}

void CarAttributeSlider::ChangeVauleText(float value) {
    valueText->SetText(fmt::format("{:.{}f}", value, slider->wholeNumbers ? 0 : decimalPlaces));
}

void CarParamsSaveSlot::OnEnable() {
    Listen(loadButton->OnClick, [this] { OnLoadClick.Raise(saveSlot); });
    Listen(saveButton->OnClick, [this] {
        CheckSlotEmpty(false);
        OnSaveClick.Raise(saveSlot);
    });
}

void CarParamsSaveSlot::CheckSlotEmpty(bool isEmpty) {
    emptyText->SetText(isEmpty ? "EMPTY" : "SAVED");
    SetInteractable(!isEmpty);
}

}  // namespace game
