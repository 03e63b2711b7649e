/*
 * Shows errors in the menu's panel, and keeps one in the preferences when it arises where there is
 * no panel.
 */
#include "game/multiplayer/panels/error_panel.h"

#include "engine/core/log.h"
#include "game/framework/localization/localization_manager.h"
#include "game/game_shell/save_manager.h"
#include "platform/realtime/room.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

void ErrorPanel::OnEnable() {
    const std::string pending = Preferences::GetString(SaveManager::MULTIPLAYER_ERROR_KEY, "");
    if (pending.empty()) return;
    Show(pending);
    // Without this the same error would come up again each time the component is enabled.
    SaveErrorMassage("");
}

// Needs an ErrorPanel that has been created, since `_instance` is set in OnCreate.
void ErrorPanel::Show(const std::string& key) {
    if (key == NameOf(platform::DisconnectCause::DisconnectByClientLogic)) return;
    _instance->_errorMassageTxt->SetText(LocalizationManager::GetString(key, key));
    _instance->_errorPanel->SetActive(true);
}

void ErrorPanel::Hide() {
    engine::Log::Info("hide");
    _instance->_errorPanel->SetActive(false);
}

void ErrorPanel::SaveErrorMassage(const std::string& key) {
    Preferences::SetString(SaveManager::MULTIPLAYER_ERROR_KEY, key);
}

}  // namespace game
