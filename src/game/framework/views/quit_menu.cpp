/*
 * Turns the Escape key into a switch for a quit confirmation: one press shows the panel, another
 * hides it, and accepting it requests the quit.
 */
#include "game/framework/views/quit_menu.h"

#include "engine/scene/frame_loop.h"
#include "game/framework/core/key_listener.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

using namespace engine;

void QuitMenu::ShowQuitDialogue() {
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true)
                .OnAccept(FrameLoop::RequestQuit)
                .OnCancel({})
                .OnFadeClick({});
}

void QuitMenu::HideDialogue() {
    // The reference is cleared before hiding, so a repeated call finds nothing to hide.
    if (const auto shown = std::exchange(panel, nullptr)) shown->HideMessage();
}

void QuitMenu::OnEnable() {
    Listen(KeyListener::OnKeyPressed(), [this](Key key) {
        if (key == Key::Escape) ShowQuitDialogue();
    });
}

}  // namespace game
