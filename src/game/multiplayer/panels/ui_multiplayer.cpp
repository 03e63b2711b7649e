#include "game/multiplayer/panels/ui_multiplayer.h"

#include "game/framework/localization/localization_manager.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/networck_menu_event_handler.h"
#include "game/multiplayer/player_name_saver.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;

namespace {

std::string Translated(std::string_view key) { return LocalizationManager::GetString(key, key); }

}  // namespace

void UiMultiplayer::OnEnable() {
    Listen(NetworkManager::OnCreateRoom, [this] {
        UpdateRoomName();
        SetActiveLoadingPanel(false);
    });
    Listen(NetworkManager::OnConnectedLobby, [] {
        // A late answer about the lobby must not uncover a search for a room.
        if (Realtime::Client().IsReady()) SetActiveLoadingPanel(false);
    });
    Listen(NetworckMenuEventHandler::OnRoomConnectionFailed, [this] {
        SetActiveLoadingPanel(false);
        OnRoomConnectionFailed.Raise();
    });
}

void UiMultiplayer::SetActiveLoadingPanel(bool flag) { LoadingScreen::SetActiveLoadingScreen(flag); }

void UiMultiplayer::UpdatePlayerName() const {
    _playerName->SetText(Translated("NAME") + " : " + Realtime::Client().Nickname());
}

void UiMultiplayer::UpdateRoomName() const {
    _roomHeader->SetText(Translated("ROOM") + " : " + Realtime::Client().CurrentRoom().name);
}

bool UiMultiplayer::ShowReadyButtonOfMode() const {
    const bool isFreePlay = _lobbyController->IsFreePlay();
    _readyButton->Object().SetActive(!isFreePlay);
    return isFreePlay;
}

void UiMultiplayer::SetActivePlayButton(bool isButtonActive) const {
    // In a match only the master has it, to start without waiting for everybody to be ready, and only once it can:
    // until then the ready button says that the room is waiting.
    const bool isFreePlay = ShowReadyButtonOfMode();
    _playButton->Object().SetActive(isFreePlay || (isButtonActive && Realtime::Client().IsMaster()));
    _buttonText->SetText(Translated(isButtonActive ? "START" : "WAITING_FOR_PLAYERS"));
    _buttonImage->color = isButtonActive ? _activeBttnColor : _inactiveBttnColor;
    _playButton->interactable = isButtonActive;
}

void UiMultiplayer::SetActiveReadyButton(bool isButtonActive) const {
    if (ShowReadyButtonOfMode()) return;
    // The ready button's texts are the same in every language.
    _readyButtonText->SetText(isButtonActive ? "READY" : "WAITING FOR PLAYERS...");
    _readyButtonImage->color = isButtonActive ? _activeBttnColor : _inactiveBttnColor;
    _readyButton->interactable = isButtonActive;
}

void ReadyButton::OnEnable() { Listen(_button->OnClick, &ReadyButton::Press); }

void ReadyButton::Press() {
    _button->interactable = false;
    _readyButtonText->SetText("WAITING FOR PLAYERS TO BE READY");
    _readyButtonImage->color = {0.5f, 0.5f, 0.5f, 1};
    OnReady.Raise(_eventType);
}

void multiplayer::ConnectedPlayerLine::SetName(const std::string& playerName) {
    _image->color = playerName == PlayerNameSaver::GetPlayerName() ? Color{0, 1, 0, 1} : kWhite;
    m_PlayerNameText->SetText(playerName);
}

}  // namespace game
