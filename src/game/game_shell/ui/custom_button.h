#pragma once

#include "engine/ui/control.h"

namespace game {

/// A button that is held, such as a pedal.
class CustomButton final : public engine::ui::Button {
public:
    bool Pressed() const { return IsPressed(); }
    bool IsPointerInside() const { return _pointerInside; }

    void OnPointerEnter(const engine::ui::Pointer&) override { _pointerInside = true; }
    void OnPointerExit(const engine::ui::Pointer&) override { _pointerInside = false; }

private:
    bool _pointerInside = false;
};

}  // namespace game
