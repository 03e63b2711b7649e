/*
 * Opens and closes panels by scaling a frame over a blocker, and ties one of them to the game's
 * pause. ShowPannel records the request, stops the running animation and starts the next: objects
 * are switched on before opening, but off only after closing has finished. With
 * `contains_external_links`, OrderedViewsManager can call back through OnVisibilityChanged and
 * hide or close the panel. PausePanel sends taps and keys to PauseManager and follows its event,
 * so the pause state leads and the panel comes after.
 */
#include "game/framework/views/dialogue_panel.h"

#include "engine/core/clock.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/do_smooth_instruction.h"
#include "game/framework/core/key_listener.h"
#include "game/framework/core/pause_manager.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;
using platform::Device;

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // The tap that opened it must not also close it.
    timeAllowBlocker = Clock::UnscaledTime() + anim_duration + Clock::UnscaledDelta();
    // Otherwise a closing and an opening animation would both write the scale.
    showRoutine.Stop();
    if (!use_tween) return NoTweenAction(param);
    if (!param) return TweenAnimation(false, [this] { DeactivateView(); });
    ActivateView();
    // Registering may have closed it again, under a higher view.
    if (pannelVisible) TweenAnimation(true, {});
}

void DialoguePanel::ActivateView() {
    // Switched on before registering: AddView may hide the view at once, and activating afterwards
    // would undo that.
    ActivatePanelObjects(true);
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DeactivateView() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
    ActivatePanelObjects(false);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // Plain hiding leaves `pannelVisible` alone, so the panel can come back. With the flag set it
    // closes for good, and a later `true` is ignored.
    if (!disable_on_overlap_view) return ActivatePanelObjects(visible);
    if (!visible) ShowPannel(false);
}

void DialoguePanel::OnEnable() {
    Listen(blocker->Get<PointerClickHandler>()->click, [this] {
        if (Clock::UnscaledTime() > timeAllowBlocker) OnBlockerClick();
    });
}

void DialoguePanel::OnDisable() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::TweenAnimation(bool show, std::function<void()> complete) {
    const Vec3 target{show ? 1.f : 0.f};
    // A routine cannot run on an inactive object, so the end state is applied at once and
    // `complete` still gets its call.
    if (!Object().IsActiveInHierarchy()) {
        pannel->SetLocalScale(target);
        if (complete) complete();
        return;
    }
    // Starts from the present scale, so reversing halfway does not jump. Unscaled time keeps it
    // moving while the game is paused.
    DoSmoothInstruction step{pannel->LocalScale(), target, anim_duration,
                             [this](Vec3 scale) { pannel->SetLocalScale(scale); }};
    showRoutine = StartRoutine(step.SetUnscaleTime(true).OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->SetLocalScale(Vec3{show ? 1.f : 0.f});
    show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged.Raise(param);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Read once, before the first change made here, so that closing restores the device's own
    // value.
    if (!defaultSleepTimeout) defaultSleepTimeout = Device::SleepTimeout();
    if (defaultSleepTimeout != Device::kNeverSleep) {
        Device::SetSleepTimeout(param ? Device::kNeverSleep : *defaultSleepTimeout);
    }
}

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // The event reports only changes, so the present state is taken over first.
    OnPause(PauseManager::IsPaused());
    Listen(PauseManager::OnPause, &PausePanel::OnPause);
    if (show_on_esc) Listen(KeyListener::OnKeyPressed(), &PausePanel::OnKeyPressed);
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    // Without the panel there would be no blocker to tap, and the game could stay paused.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnPause(bool pause) {
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::OnKeyPressed(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace game
