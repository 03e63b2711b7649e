/*
 * Builds a modal panel from a template, fills in its parts through chained setters, and closes it
 * again. The static calls work through one shared current panel, which each new Show replaces,
 * while a panel that is closing gives that role up. Setters tolerate parts that the template
 * lacks, so a chain can run on a bare panel too. Button and fade taps run their actions first and
 * then, if asked, reach HideMessage, which plays the closing clip and removes the panel
 * afterwards. The frame step drives the endless progress and the closing countdown.
 */
#include "game/framework/views/warning_panel.h"

#include "engine/core/clock.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/do_smooth_instruction.h"
#include "game/framework/core/endless_rotation.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/utils.h"
#include "game/framework/localization/languages.h"
#include "game/services/app_store/const_settings.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;
using platform::Device;

namespace {

/// The time that the "Hide" clip is given.
constexpr float kHideSeconds = 0.5f;

const char* PleaseWaitText() {
    switch (Languages::GetLanguage()) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        default: return "Please wait";
    }
}

}  // namespace

const char* BuiltInText(const char* english, const char* russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // With the current panel forgotten, the check below makes a new one. The former panel is not
    // hidden by this, and must be closed through its own reference.
    SetAgent(nullptr);
    if (!CheckUIAgent(kTemplate, !layer_above_fade)) {
        WarningPanel& bare = CheckAgent();
        // The flag makes SetProgress return at once and HideMessage skip the clip and the delay.
        bare.is_empty_template = true;
        return bare;
    }
    WarningPanel& panel = *Instance();
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(panel);
    panel.Play("Show");
    return panel;
}

WarningPanel& WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(std::move(message));
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetImage(Resources::Load<const ui::Sprite>(kNoConnectionSprite), true);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& panel = Show(BuiltInText("Please update!", "Пожалуйста, обновите игру!"), true, true);
    panel.SetTitle(BuiltInText("Update is available!", "Вышло важное обновление!"));
    // Elsewhere than on Android the button just closes the panel. On Android it opens the market
    // page and the panel stays, so the request to update remains in view.
    if (Utils::GetTargetPlatform() != platform::OperatingSystem::Android) return panel.OnAccept({});
    return panel.OnAccept([] { Device::OpenLink(ConstSettings::GetApplicationMarketURL()); }, false);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // externalLink is handed on as isOrderedView. OnFadeClick keeps its default of closing, so a
    // tap beside the panel dismisses the wait.
    return Show(PleaseWaitText(), layer_above_fade, externalLink).SetEndlessProgress(true).OnFadeClick({});
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // The panel already shown comes back as it is, with its own message, so repeated failures do
    // not pile up panels.
    if (IsShown()) return *Instance();
    return Show(BuiltInText("Oh, something broken. Please try again later.",
                            "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

void WarningPanel::Hide() {
    if (IsShown()) Instance()->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(std::string message) { return ShowText(tigle_text, std::move(message)); }

WarningPanel& WarningPanel::SetMessage(std::string message) { return ShowText(warning_text, std::move(message)); }

WarningPanel& WarningPanel::SetToggle(std::string toggle_message, Handler<bool> on_toggle, bool def_value) {
    if (!toggle) return *this;
    toggle->Object().SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return *this;
    // The order matters: old handlers go before the default value is set, and the new one is added
    // after it. Neither is then told of a change that the player did not make.
    toggle->OnValueChanged.Clear();
    toggle->SetOn(def_value);
    toggle->OnValueChanged.Add(std::move(on_toggle));
    return ShowText(toggle_text, std::move(toggle_message));
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
    return toggle ? std::optional{toggle->IsOn()} : std::nullopt;
}

WarningPanel& WarningPanel::SetImage(ui::SpritePtr sprite, bool isBlinking) {
    if (!image) return *this;
    image->sprite = std::move(sprite);
    image->Object().SetActive(true);
    image->Object().GetOrAdd<PointerClickHandler>().OnClick({accept_button.Get(), &ui::Button::Click});
    if (isBlinking && Object().IsActiveInHierarchy()) {
        // The blink runs between the present alpha and a contrasting one: an opaque picture goes
        // between 1 and 0.25, one at 0.5 between 0.5 and 1. A panel inactive at this moment starts
        // no blink, and becoming visible later does not start it either.
        const float alpha = image->color.a;
        DoSmoothInstruction blink{alpha, alpha == 1 ? 0.25f : 1.f, 1, [this](float a) { image->color.a = a; }};
        StartRoutine(blink.SetUnscaleTime(true).SetLoop(-1, true).Run());
    }
    return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    return ShowButton(accept_button, std::move(on_accept), close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    return ShowButton(cancel_button, std::move(on_cancel), cloase_on_cancel);
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    // Takes away the closing that an earlier call left, so ShowPleaseWait().OnFadeClick(go, false)
    // no longer closes on a tap. Bind would leave it in place, because it touches Close only when
    // asked to close.
    click_on_fade.Remove(this, &WarningPanel::Close);
    Bind(click_on_fade, std::move(on_fade_click), close_on_click);
    return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // The flag is set only when there is an indicator, so the code that runs while it is set can
    // use process_indicator without a check.
    if (endless_process_enabled || !process_indicator) return *this;
    endless_process_enabled = true;
    process_indicator->Object().SetActive(true);
    if (with_rotation) process_indicator->Object().Add<EndlessRotation>();
    return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
    if (is_empty_template) return *this;
    Utils::Try("Warning Panel progress", [&] {
        // The endless progress must end first, or OnFrame would overwrite fillAmount in the next
        // frame.
        StopEndlessProgress();
        StopAllRoutines();  // A blinking picture stands still beside a measured progress.
        process_indicator->Object().SetActive(true);
        process_indicator->fillAmount = percent;
    });
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    StopEndlessProgress();
    if (process_indicator) process_indicator->Object().SetActive(false);
    return *this;
}

void WarningPanel::HideMessage() {
    // Buttons, fade taps, Hide and the countdown can all arrive here; the first one closes the
    // panel and later calls do nothing.
    if (std::exchange(disposed, true)) return;
    // Giving up the role now makes IsShown false while the clip still plays, so
    // ShowWarningTryLater does not return a panel on its way out. If a newer panel is current, it
    // stays so.
    if (Instance() == this) SetAgent(nullptr);
    // Only the component is destroyed here, not the object that holds it.
    if (is_empty_template) return DestroyNow(this);

    Play("Hide");
    const auto remove = [this] {
        OrderedViewsManager::RemoveView(this);
        DestroyNow(Object());
    };
    // The removal waits for the clip, so the panel keeps its place among the ordered views until
    // then.
    DelayedCallHandler::DelayedCall({this, remove}, kHideSeconds, true);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    // A closing panel must not come back, or it would become the current one again just before its
    // removal.
    if (disposed && visible) return;
    // Read before SetActive changes the answer: the clip plays for a panel that was hidden, not
    // for one already in view.
    const bool returns = visible && !Object().IsActive();
    Object().SetActive(visible);
    if (visible) SetAgent(this);
    if (returns) Play("Show");
}

void WarningPanel::OnPointerClick(const ui::Pointer& pointer) {
    // Only a hit on the panel's root object counts as beside the panel; hits on its child objects
    // are ignored.
    if (pointer.hit == &Object()) click_on_fade.Raise();
}

void WarningPanel::OnFrame() {
    if (endless_process_enabled) StepEndlessProgress();
    // close_delay starts at -20, below the limit, so no countdown runs at first. The test comes
    // before the subtraction: a delay of 1 with frames of 0.5 seconds goes 1, 0.5, 0, -0.5, and
    // closes on the fourth frame.
    if (close_delay <= kNoCountdown) return;
    if (close_delay < 0) HideMessage();
    close_delay -= Clock::UnscaledDelta();
}

void WarningPanel::Play(std::string_view clip) const {
    if (animator) animator->Trigger(clip);
}

WarningPanel& WarningPanel::ShowText(Ref<ui::Label> label, std::string text) {
    if (!label) return *this;
    label->SetText(std::move(text));
    label->Object().SetActive(true);
    return *this;
}

WarningPanel& WarningPanel::ShowButton(Ref<ui::Button> button, Action action, bool closes) {
    if (!button) return *this;
    button->Object().SetActive(true);
    Bind(button->OnClick, std::move(action), closes);
    return *this;
}

/// Closing comes once, after every action.
void WarningPanel::Bind(Event<>& event, Action action, bool closes) {
    event.Add(std::move(action));
    if (!closes) return;
    // Removing and adding again moves Close to the end: OnAccept(a).OnAccept(b) leaves a, b,
    // Close. Left where it was, it would start the closing before b ran.
    event.Remove(this, &WarningPanel::Close);
    event.Add(this, &WarningPanel::Close);
}

/// Mirrored while it empties, the arc seems to chase its own tail.
void WarningPanel::StepEndlessProgress() const {
    // One cycle takes two seconds. At 0.5 the arc is half full and filling at scale 1; at 1.5 it
    // is half full again but emptying, at scale -1.
    process_indicator->fillAmount = PingPong(Clock::UnscaledTime(), 1);
    process_indicator->Object().SetLocalScale({Repeat(Clock::UnscaledTime(), 2) < 1 ? 1 : -1, 1, 1});
}

void WarningPanel::StopEndlessProgress() {
    // An indicator that was not running endlessly is left untouched. Otherwise its rotation and
    // scale are reset, since a measured progress would else be drawn tilted or mirrored, depending
    // on when the animation stopped.
    if (!std::exchange(endless_process_enabled, false)) return;
    SceneObject& indicator = process_indicator->Object();
    DestroyNow(indicator.Get<EndlessRotation>());
    indicator.SetLocalRotation(kNoRotation);
    indicator.SetLocalScale(Vec3{1});
}

}  // namespace game
