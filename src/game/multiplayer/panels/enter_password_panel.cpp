/*
 * Hands the typed password on for a join attempt, and closes itself with an error once the room is
 * gone from the lobby's list.
 */
#include "game/multiplayer/panels/enter_password_panel.h"

#include "engine/scene/scene_object.h"
#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/panels/error_panel.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;

void EnterPasswordPanel::OnEnable() {
    _passwordIsWrong->SetActive(false);
    _passwordInputField->SetTextSilently("");
    Listen(_button->OnClick, &EnterPasswordPanel::CheckPassword);
}

void EnterPasswordPanel::ShowPanel(const std::string& roomName) {
    Object().SetActive(true);
    StartRoutine(CloseWithRoom(roomName));
}

void EnterPasswordPanel::CheckPassword() {
    _passwordIsWrong->SetActive(false);
    OnEnterCorrectPassword.Raise(_passwordInputField->Text());
}

void EnterPasswordPanel::ShowRefusal() const { _passwordIsWrong->SetActive(true); }

// The name is taken by value, because the routine runs on after ShowPanel has returned.
Routine EnterPasswordPanel::CloseWithRoom(std::string roomName) {
    // A join under way keeps the panel open even when the room is no longer listed, so an entry
    // that may yet succeed isn't reported as a closed room.
    const auto isJoining = [] { return platform::Realtime::Client().State() == platform::ClientState::EnteringRoom; };
    do {
        co_await Seconds(_refreshTime);
    } while (_lobbyController->IsListed(roomName) || isJoining());
    ErrorPanel::Show("Room_was_closed");
    Object().SetActive(false);
}

}  // namespace game
