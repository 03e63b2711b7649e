/*
 * Keeps a toggle's state, the objects that show it and the rest of its group in step.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnSilently(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    Show();
    if (!on || !group) return;
    // The others go off through SetOn, so their events are raised even when this toggle changed
    // silently.
    for (const Ref<Toggle>& other : group->Object().GetAllInChildren<Toggle>(Inactive::Include)) {
        if (other && other != this && other->group == group) other->SetOn(false);
    }
}

void Toggle::OnPointerClick(const Pointer&) {
    if (interactable) SetOn(group || !_on);
}

void Toggle::Show() const {
    if (shownWhenOn) shownWhenOn->SetActive(_on);
    if (shownWhenOff) shownWhenOff->SetActive(!_on);
}

}  // namespace engine::ui
