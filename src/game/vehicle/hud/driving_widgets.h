#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// A drawer of further touch buttons.
class MobileButtonsPanel : public engine::Component {
public:
    // Set by the template.
    float CloseY = 0;
    float OpenY = 0;
    float OpenCloseSpeed = 1000;  ///< Canvas units a second.
    engine::Ref<engine::ui::Button> OpenButton;
    engine::Ref<engine::ui::Button> CloseButton;

private:
    void OnStart() override;
    void SetOpen(bool open);
    engine::Routine SlideTo(float y);

    engine::RoutineHandle _slide;
};

/// A tap switches the frame rate's cap between 30 and 60.
class TargetFrameSwitch : public engine::Component, public engine::ui::PointerHandler {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> CurrentFpsText;

    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    void OnStart() override;
    void Apply(int cap);
};

/// A tap steps to the next quality level.
class QualitySwitch : public engine::Component, public engine::ui::PointerHandler {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> CurrentFpsText;

    /// A stored level that does not exist reads as the present one.
    static int QualityIndex();
    static void SetQualityIndex(int index);
    void OnPointerClick(const engine::ui::Pointer&) override;

private:
    void OnStart() override { Apply(); }
    void Apply();
};

/// Buttons that load scenes directly, with a help overlay on F1.
class Menu : public engine::Component {
public:
    struct ButtonScene {
        engine::Ref<engine::ui::Button> Btn;
        std::string Scene;
    };

    // Set by the template.
    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false;  ///< It starts hidden, and Escape shows and hides it.
    engine::Ref<engine::SceneObject> MainParent;
    engine::Ref<engine::SceneObject> HelpUIParent;

    static int LastSelectedGamepadP1();
    static void SetLastSelectedGamepadP1(int gamepad);
    static int LastSelectedGamepadP2();
    static void SetLastSelectedGamepadP2(int gamepad);

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
