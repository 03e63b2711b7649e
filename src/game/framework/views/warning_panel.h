#pragma once

#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/core/service_container.h"
#include "game/framework/views/click_handlers.h"
#include "game/framework/views/ordered_views.h"

namespace game {

/// A modal panel. Its parts show only once they are set: `WarningPanel::Show("Sure?").OnAccept(go).OnCancel({})`.
/// Each Show makes a new panel, which is the current one from then on. Without its template the setters do nothing.
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public engine::ui::PointerHandler {
public:
    using Action = engine::Handler<>;

    static constexpr const char* kTemplate = "WarningPanel";
    static constexpr const char* kNoConnectionSprite = "Nointernet";

    // Set by the template.
    engine::Ref<engine::ui::Animator> animator;  ///< With the clips "Show" and "Hide". Optional.
    engine::Ref<engine::ui::Label> tigle_text;
    engine::Ref<engine::ui::Label> warning_text;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Label> toggle_text;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> process_indicator;
    engine::Ref<engine::ui::Button> accept_button;
    engine::Ref<engine::ui::Button> cancel_button;

    /// A panel above the fade is never an ordered view.
    static WarningPanel& Show(bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel& Show(std::string message, bool layer_above_fade = false, bool isOrderedView = true);
    /// Keeps a literal from being taken for a flag.
    static WarningPanel& Show(const char* message, bool layer_above_fade = false, bool isOrderedView = true) {
        return Show(std::string{message}, layer_above_fade, isOrderedView);
    }
    static WarningPanel& ShowNoConnection(bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel& ShowUpdateApplication();
    static WarningPanel& ShowPleaseWait(bool layer_above_fade = false, bool externalLink = true);
    /// Gives the current panel instead, when there is one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = false, bool isOrderedView = true);
    static void Hide();
    static bool IsShown() { return static_cast<bool>(Instance()); }

    WarningPanel& SetTitle(std::string message);
    WarningPanel& SetMessage(std::string message);
    /// An empty message hides the toggle.
    WarningPanel& SetToggle(std::string toggle_message, engine::Handler<bool> on_toggle, bool def_value);
    std::optional<bool> TryGetToggleValue() const;
    /// A tap on the picture presses the accept button.
    WarningPanel& SetImage(engine::ui::SpritePtr sprite, bool isBlinking = false);
    WarningPanel& OnAccept(Action on_accept, bool close_on_accept = true);
    WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel = true);
    /// For a tap beside the panel.
    WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click = true);
    WarningPanel& SetEndlessProgress(bool with_rotation);
    /// `percent` is 0..1.
    WarningPanel& SetProgress(float percent);
    WarningPanel& HideProgressIndicator();

    void HideMessage();
    /// In real time; -10 or less means never.
    void HideMessage(float delay) { close_delay = delay; }

    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const engine::ui::Pointer& pointer) override;

private:
    static constexpr float kNoCountdown = -10;

    void OnFrame() override;
    void Close() { HideMessage(); }
    void Play(std::string_view clip) const;
    WarningPanel& ShowText(engine::Ref<engine::ui::Label> label, std::string text);
    WarningPanel& ShowButton(engine::Ref<engine::ui::Button> button, Action action, bool closes);
    void Bind(engine::Event<>& event, Action action, bool closes);
    void StepEndlessProgress() const;
    void StopEndlessProgress();

    engine::Event<> click_on_fade;
    bool is_empty_template = false;
    bool endless_process_enabled = false;
    float close_delay = -20;
    bool disposed = false;
};

/// `russian` while that is the language, else `english`: for texts that are needed before any table has loaded.
const char* BuiltInText(const char* english, const char* russian);

}  // namespace game
