/*
 * Warns of a taken nickname and lets the player confirm another, which goes to the menu's or the
 * level's handler through ChangeName.
 */
#include "game/multiplayer/panels/nickname_warning.h"

#include <fmt/format.h>

#include "game/framework/localization/localization_manager.h"
#include "game/multiplayer/networck_menu_event_handler.h"
#include "game/multiplayer/network_level_manager.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/multiplayer/room_nickname.h"

namespace game {

void NicknameWarningBase::OnEnable() { Listen(_okButton->OnClick, &NicknameWarningBase::Confirm); }

void NicknameWarningBase::ShowPanel(const std::string& /*newNickname*/, const std::string& oldNickname) {
    if (!_warningPanel) return;
    _warningPanel->SetActive(true);
    SayTaken(oldNickname);
}

void NicknameWarningBase::Confirm() {
    const std::string name = PlayerNameSaver::GetPlayerName();
    if (RoomNickname::IsNameExistInRoom(name)) return SayTaken(name);
    // The panel is hidden before the handler is called, because the level's handler checks for a
    // clash again and may reopen it; the other order would hide that new warning.
    _warningPanel->SetActive(false);
    ChangeName(name);
}

void NicknameWarningBase::SayTaken(const std::string& nickname) const {
    // The name takes the place of what stands in braces, with a blank on either side.
    const std::string text = LocalizationManager::GetString("NicknameExists");
    // "The name{0}is taken" with Bob becomes "The name Bob is taken". The text needs both braces.
    _warningText->SetText(
        fmt::format("{} {} {}", text.substr(0, text.find('{')), nickname, text.substr(text.find('}') + 1)));
}

void NicknameWarning::OnEnable() {
    // The base links the OK button to Confirm, and this override would otherwise leave it without
    // effect.
    NicknameWarningBase::OnEnable();
    Listen(NetworckMenuEventHandler::OnNickNameExist, &NicknameWarning::ShowPanel);
}

void NicknameWarning::ChangeName(const std::string& name) { _handler->ChangeName(name); }

void NicknameWarningLevel::ChangeName(const std::string& name) { _handler->ChangeName(name); }

}  // namespace game
