#pragma once

#include <initializer_list>

#include "engine/ui/control.h"
#include "engine/ui/toggle.h"

namespace game {

class RectTransformUtils {
public:
    /// Without moving the box on screen.
    static void CenterPivot(engine::ui::Box& rt);
    static engine::Vec2 MultiplyV2(std::initializer_list<engine::Vec2> items);
};

/// Answers taps on its object, unless a control there is not interactable.
class PointerClickBase : public engine::Component, public engine::ui::PointerHandler {
public:
    void OnPointerClick(const engine::ui::Pointer& eventData) final;

private:
    virtual void Click(const engine::ui::Pointer& eventData) = 0;
};

class PointerClickHandler final : public PointerClickBase {
public:
    engine::Event<const engine::ui::Pointer&> click;

    PointerClickHandler& OnClick(engine::Handler<const engine::ui::Pointer&> handler) {
        click.Add(std::move(handler));
        return *this;
    }

private:
    void Click(const engine::ui::Pointer& eventData) override { click.Raise(eventData); }
};

/// Answers the button on its object.
class ButtonClickHandler : public engine::Component {
public:
    // Set by the template.
    bool center_pivot = true;

protected:
    void OnCreate() override;

private:
    virtual void OnButtonClick() = 0;
};

/// Answers the toggle on its object.
class ToggleButton : public engine::Component {
public:
    // Set by the template.
    bool center_pivot = true;

    void SetToggle(bool param) { toggle().SetOn(param); }

protected:
    void OnCreate() override;
    engine::ui::Toggle& toggle() const { return *Object().Get<engine::ui::Toggle>(); }

private:
    virtual void OnValueChanged(bool val) = 0;
};

/// Tells everyone when it covers the screen, and when it is tapped.
class CanvasBlocker final : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<bool> OnCanvasLocked;
    static inline engine::Event<> OnClick;

    void OnPointerClick(const engine::ui::Pointer&) override { OnClick.Raise(); }

private:
    void OnEnable() override { OnCanvasLocked.Raise(true); }
    void OnDisable() override { OnCanvasLocked.Raise(false); }
};

}  // namespace game
