/*
 * Joins the controls of the settings fields to their OnValueChanged events. A value set by code
 * goes through the control, whose change event then reports it, so typing and setting share one
 * path. ListField builds on this with a FloatField for each cell, and reports the whole list when
 * a cell changes.
 */
#include "game/vehicle/tuning/car_settings_fields.h"

#include "engine/core/text.h"

namespace game {

using namespace engine;

void FloatField::OnCreate() {
    inputField->OnValueChanged.Add(this, [this](const std::string& text) {
        // Text that is not a number, such as a lone minus sign, is passed over, and _value keeps
        // the last number.
        if (const auto number = ParseNumber<float>(text)) OnValueChanged.Raise(_value = *number);
    });
    // With 5 set, typing 12 and then clearing the text leaves _value at 12 until the edit ends,
    // which brings back 5.
    inputField->OnEndEdit.Add(
        this, [this](const std::string& text) { UpdateSettings(ParseNumber<float>(text).value_or(_valueBeforeEdit)); });
}

void FloatField::UpdateSettings(const float& value) {
    _valueBeforeEdit = value;
    inputField->SetText(fmt::format("{}", value));
}

void SliderField::OnCreate() {
    slider->OnValueChanged.Add(this, [this](float value) { OnValueChanged.Raise(value); });
}

void SliderField::Init(float min, float max, float currentValue) {
    if (!std::exchange(_inited, true)) _startValue = currentValue;
    slider->maxValue = max;
    slider->minValue = min;
    slider->SetValue(currentValue);
}

void BoolField::OnCreate() {
    toggle->OnValueChanged.Add(this, [this](bool on) { OnValueChanged.Raise(on); });
}

void ListField::AddCell() {
    AddField(0);
    OnFieldValueChanged();
}

void ListField::RemoveLastCell() {
    if (fields.empty()) return;
    DestroyNow(fields.back()->Object());
    fields.pop_back();
    OnFieldValueChanged();
}

void ListField::UpdateSettings(const std::vector<float>& values) {
    for (const Ref<FloatField>& field : std::exchange(fields, {})) DestroyNow(field->Object());
    for (const float value : values) AddField(value);
    OnFieldValueChanged();
}

void ListField::OnFieldValueChanged() {
    std::vector<float> elements;
    for (const Ref<FloatField>& field : fields) elements.push_back(field->Value());
    OnValueChanged.Raise(elements);
}

void ListField::AddField(float value) {
    const size_t index = fields.size();
    FloatField& field = *fields.emplace_back(fieldPrefab.Instantiate(elementParrent).Get<FloatField>());
    field.Object().SetName(fmt::format("Element_{}", index));
    field.fieldName->SetText(field.Object().Name());
    // Set before the handler is added, so filling a list of 5 cells raises one report and not 6.
    field.UpdateSettings(value);
    field.OnValueChanged.Add(this, &ListField::OnFieldValueChanged);
    // The reference is to the component, not to the vector's slot, so it stays good when the
    // vector grows.
    field.reset->OnClick.Add(this, [this, &field] { OnReset(field); });
}

void ListField::OnReset(FloatField& field) {
    const auto place = std::ranges::find(fields, Ref<FloatField>{field});
    // OnElementValueReset has to be set by now, as an empty std::function throws when called.
    if (place != fields.end()) field.UpdateSettings(OnElementValueReset(place - fields.begin()));
}

}  // namespace game
