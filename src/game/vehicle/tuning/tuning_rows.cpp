/*
 * Keeps the figures and labels of a tuning panel's rows in step with their sliders and slots. Slot
 * clicks are passed on as events that carry the slot, so the panel does the loading and saving.
 */
#include "game/vehicle/tuning/tuning_rows.h"

#include "engine/render/camera.h"

namespace game {

using namespace engine;

void CarAttributeSlider::OnEnable() {
    Listen(slider->OnValueChanged, &CarAttributeSlider::ChangeVauleText);
    Listen(increaseButton->OnClick, &CarAttributeSlider::IncreaseSliderValue);
    Listen(decreaseButton->OnClick, &CarAttributeSlider::DecreaseSliderValue);
}

void CarAttributeSlider::SetValue(float value) {
    slider->SetValue(value);
    // Written from what the slider now holds, not from the argument, so figure and slider agree.
    ChangeVauleText(GetValue());
}

void CarAttributeSlider::ChangeVauleText(float value) {
    // With two decimals the format is "{:.2f}", and 1.5 reads "1.50". It is built at run time,
    // hence `fmt::runtime`.
    const std::string format = slider->wholeNumbers ? "{:.0f}" : GetSliderValueFormat();
    valueText->SetText(fmt::format(fmt::runtime(format), value));
}

void CarParamsSaveSlot::OnEnable() {
    Listen(loadButton->OnClick, [this] { OnLoadClick.Raise(saveSlot); });
    Listen(saveButton->OnClick, [this] {
        // A saved slot can be loaded, so this also enables the load button.
        CheckSlotEmpty(false);
        OnSaveClick.Raise(saveSlot);
    });
}

void CarParamsSaveSlot::CheckSlotEmpty(bool isEmpty) {
    emptyText->SetText(isEmpty ? "EMPTY" : "SAVED");
    SetInteractable(!isEmpty);
}

void SceneDebugerDragNDrop::OnBeginDrag(const ui::Pointer& pointer) {
    if (!_mainCamera) _mainCamera = Camera::Main();
    DragNDropUI::OnBeginDrag(pointer);
}

}  // namespace game
