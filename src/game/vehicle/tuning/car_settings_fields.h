#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace game {

/// A named value of the car settings menu, with a button that asks for its reset.
template <typename T>
class ICarSettingsField : public engine::Component {
public:
    using ValueType = T;

    // Set by the template.
    engine::Ref<engine::ui::Label> fieldName;
    engine::Ref<engine::ui::Button> reset;

    engine::Event<const T&> OnValueChanged;

    const std::string& Name() const { return fieldName->Text(); }
    /// Shows the value, and reports it like any other change.
    virtual void UpdateSettings(const T& value) = 0;
};

/// Reports each number as it is typed. An edit that ends in no number is taken back.
class FloatField final : public ICarSettingsField<float> {
public:
    // Set by the template.
    engine::Ref<engine::ui::InputField> inputField;

    /// The last number that it has held.
    float Value() const { return _value; }
    void UpdateSettings(const float& value) override;

private:
    void OnCreate() override;

    float _value = 0;
    float _valueBeforeEdit = 0;
};

class SliderField final : public ICarSettingsField<float> {
public:
    // Set by the template.
    engine::Ref<engine::ui::Slider> slider;

    /// Sets the range and the value. The first value that it is given is its `StartValue`.
    void Init(float min, float max, float currentValue);
    float StartValue() const { return _startValue; }
    void UpdateSettings(const float& value) override { slider->SetValue(value); }

private:
    void OnCreate() override;

    float _startValue = 0;
    bool _inited = false;
};

class BoolField final : public ICarSettingsField<bool> {
public:
    // Set by the template.
    engine::Ref<engine::ui::Toggle> toggle;

    void UpdateSettings(const bool& value) override { toggle->SetOn(value); }

private:
    void OnCreate() override;
};

class ListField final : public ICarSettingsField<std::vector<float>> {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> elementParrent;
    engine::Template fieldPrefab;  ///< Carries a FloatField.

    /// Gives the value that the element with this index is reset to.
    std::function<float(size_t)> OnElementValueReset;

    void AddCell();
    void RemoveLastCell();
    /// Its fields become as many as the values.
    void UpdateSettings(const std::vector<float>& values) override;

private:
    /// Puts the element back to the value that `OnElementValueReset` gives for its place.
    void OnReset(FloatField& field);
    void OnFieldValueChanged();
    void AddField(float value);

    std::vector<engine::Ref<FloatField>> fields;
};

}  // namespace game
