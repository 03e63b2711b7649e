#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
class Box;
}

namespace game {

/// A spot on a screen that opens the developers' menu, behind its access code, when it is tapped six times.
class HiddenInformation final : public engine::Component, public engine::ui::PointerHandler {
public:
    class HiddenWindow;
    class TestHelper;

    /// With the menu's column of controls. Each handler adds one row.
    static inline engine::Event<engine::ui::Box&> onCreateGUI;

    // Set by the template.
    bool active = true;

    /// From the first opening on.
    static bool isOpened() { return _isOpened; }
    /// Takes the place of the present scene, which is loaded anew afterwards.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);

    void ClearCountClicks() { clicksInRow = 0; }
    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    static inline bool _isOpened = false;

    int clicksInRow = 0;
    engine::RoutineHandle _reset;
};

}  // namespace game
