#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Of the toggles under its object that name it, one at most is on, and a tap cannot switch that one off.
class ToggleGroup final : public Component {};

class Toggle final : public Control {
public:
    // Set by the template.
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
    Ref<ToggleGroup> group;

    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnCreate() override { Show(); }
    void Show() const;

    bool _on = false;
};

}  // namespace engine::ui
