#pragma once

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/game_shell/ui/drag_n_drop_ui.h"
#include "game/vehicle/tuning/car_parameters_saver.h"

namespace game {

/// A slider with its value in figures, and two buttons that step it.
class CarAttributeSlider final : public engine::Component {
public:
    static constexpr float ChangeByButtonStep = 0.1f;  ///< Of the slider's range.

    // Set by the template.
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Label> valueText;
    engine::Ref<engine::ui::Button> increaseButton;
    engine::Ref<engine::ui::Button> decreaseButton;
    int decimalPlaces = 2;

    float GetValue() const { return slider->Value(); }
    void SetValue(float value);
    /// How the value is written: with `decimalPlaces` decimals.
    std::string GetSliderValueFormat() const { return fmt::format("{{:.{}f}}", decimalPlaces); }
    void IncreaseSliderValue() { slider->SetNormalizedValue(slider->NormalizedValue() + ChangeByButtonStep); }
    void DecreaseSliderValue() { slider->SetNormalizedValue(slider->NormalizedValue() - ChangeByButtonStep); }

private:
    void OnEnable() override;
    void ChangeVauleText(float value);
};

/// One slot of a tuning panel.
class CarParamsSaveSlot final : public engine::Component {
public:
    // Set by the template.
    SaveSlot saveSlot = SaveSlot::Default;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Button> loadButton;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> emptyText;

    engine::Event<SaveSlot> OnSaveClick;
    engine::Event<SaveSlot> OnLoadClick;

    void CheckSlotEmpty(bool isEmpty);
    void SetInteractable(bool interactable) { loadButton->interactable = interactable; }

private:
    void OnEnable() override;
    void OnStart() override { title->SetText(NameOf(saveSlot)); }
};

/// The handle by which a tuning panel is carried about the screen. It finds the scene's camera when a drag begins, if
/// it has none.
class SceneDebugerDragNDrop final : public DragNDropUI {
public:
    void OnBeginDrag(const engine::ui::Pointer& pointer) override;
};

}  // namespace game
