#pragma once

#include <optional>

#include "engine/input/keys.h"
#include "game/framework/views/click_handlers.h"
#include "game/framework/views/ordered_views.h"

namespace game {

/// A frame that scales in and out over a blocker; a tap on the blocker closes it. It starts closed. The component
/// stands outside the frame, which it switches off.
class DialoguePanel : public engine::Component, public IOrderedView {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> pannel;
    engine::Ref<engine::SceneObject> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;  ///< It is an ordered view while it is open.
    bool disable_on_overlap_view = true;   ///< A higher view closes it, instead of hiding it for a while.
    int order_of_view = 0;

    engine::Event<bool> OnVisibleChanged;

    /// What was asked for last, whether or not the animation is over.
    bool isVisible() const { return pannelVisible; }
    virtual void ShowPannel(bool param, bool use_tween = true);
    void TogglePannel() { ShowPannel(!pannelVisible); }
    void OpenSettingsPannel() { TogglePannel(); }
    void ActivateView();
    void DeactivateView();

    void OnVisibilityChanged(bool visible) override;

protected:
    void OnCreate() override { blocker->GetOrAdd<PointerClickHandler>(); }
    void OnStart() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick() { ShowPannel(false); }
    virtual void TweenAnimation(bool show, std::function<void()> complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    bool pannelVisible = false;
    float timeAllowBlocker = 0;
    engine::RoutineHandle showRoutine;
};

class SettingsPanel final : public DialoguePanel {
public:
    engine::Event<bool>& OnSettingsShown = OnVisibleChanged;
};

/// Open exactly while the game is paused.
class PausePanel final : public DialoguePanel {
public:
    // Set by the template.
    bool show_on_esc = true;
    bool ignore_application_pause = true;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void ShowPannel(bool param, bool use_tween = true) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBlockerClick() override;
    void OnPause(bool pause);
    void OnKeyPressed(engine::Key key);

    std::optional<int> defaultSleepTimeout;
};

class PauseButton final : public ButtonClickHandler {
public:
    // Set by the template.
    bool pause = true;

private:
    void OnButtonClick() override;
};

class PauseToggleButton final : public ButtonClickHandler {
    void OnButtonClick() override;
};

}  // namespace game
