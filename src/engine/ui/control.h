#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Something a finger operates. With all that is under it, it dims and gives way while it is pressed, and is greyed
/// while it is not interactable. That is done in drawing only: the object's scale and colours stay the game's.
class Control : public Element, public PointerHandler {
public:
    bool interactable = true;  ///< When off it still keeps fingers from what lies behind.
    float pressedScale = 0.94f;
    Color pressedTint{0.86f, 0.86f, 0.86f};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.6f};

    /// From a finger's coming down on it until that finger lifts, wherever it has slid meanwhile.
    bool IsPressed() const { return interactable && _fingers > 0; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnDisable() override { _fingers = 0; }

private:
    void Affect(Surface& surface) const override;

    int _fingers = 0;
    float _releaseTime = -1;
};

class Button : public Control {
public:
    Event<> OnClick;

    /// As a tap would: nothing happens unless it is active and interactable.
    void Click();
    void OnPointerClick(const Pointer&) override { Click(); }
};

}  // namespace engine::ui
