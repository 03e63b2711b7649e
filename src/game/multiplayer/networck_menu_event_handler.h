#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/game_shell/competition_type.h"
#include "game/multiplayer/event_type.h"
#include "game/multiplayer/panels/room_item.h"

namespace game {

class CreateRoomPanel;
class EnterPasswordPanel;
class LobbyController;
class UIController;
class UiMultiplayer;

namespace multiplayer {
class ConnectedPlayerLine;
}

/// Takes the player from the lobby screen to an online level: connects, finds or makes a room, keeps the room panel up
/// to date, and as the master starts the level for everybody. The loading screen is up whenever the relay is being
/// waited for.
class NetworckMenuEventHandler : public engine::Component {
public:
    /// The player was renamed, with the new name and the old.
    static inline engine::Event<const std::string&, const std::string&> OnNickNameExist;
    /// The room that was asked for has vanished, and could not be made again.
    static inline engine::Event<> OnRoomConnectionFailed;

    // Set by the template.
    engine::Ref<UiMultiplayer> _uiMultiplayer;
    engine::Ref<LobbyController> _lobbyController;
    engine::Ref<UIController> _uIController;
    engine::Ref<EnterPasswordPanel> _passwordPanel;
    engine::Ref<CreateRoomPanel> _createRoomPanel;
    std::vector<engine::Ref<multiplayer::ConnectedPlayerLine>> _connectedPlayerLines;

    /// Connects; the lobby of the chosen mode follows.
    void JoinLobby();
    void CloseConnection();

    // These return whether the request went out. The room panel opens once the relay lets the player in.
    bool JoinRoom(const platform::RoomInfo& room, const std::string& password);
    bool CreateRoom(Scenes scene, CompetitionType competitionType, const std::string& name, const std::string& password,
                    int maxPlayers);
    /// Under a made-up name, and with the password of the setting `relay.quick_room_password`.
    bool CreateRoom(Scenes scene, CompetitionType competitionType, int maxPlayers);
    /// Makes a room for two when nobody is waiting for the chosen map and mode.
    void JoinRandom();
    /// Joins a waiting room of that map and mode, or makes one for two when there is none.
    bool BattleTypeButton_OpenMultiplayerPanel(Scenes scene, CompetitionType competitionType);

    void ChangeName(const std::string& newName);
    static void SendUpdateUIRequest();
    /// Without waiting for anybody to be ready.
    void StartGame();

private:
    /// The room that the player has last asked to join by name.
    struct Wish {
        platform::RoomInfo room;
        std::string password;
        bool isBeingRemade = false;
    };

    void OnEnable() override;

    // The way into a room
    void MultiplayerEventButton_OnClick(MultiplayerEvent event, engine::Ref<RoomItem> roomItem);
    void RoomItem_OnJoin(engine::Ref<RoomItem> roomItem);
    void EnterPasswordPanel_OnEnterCorrectPassword(const std::string& password);
    void CreateRoomPanel_OnClick(const std::string& name, const std::string& password);
    /// Makes a room of the chosen map and mode and, once in it, starts the level without waiting for anybody.
    engine::Routine CreateNStartRoom();
    bool CreateChosenRoom(int maxPlayers);
    void NetworkManager_OnRoomRefused(platform::Refusal reason);
    bool RemakeVanishedRoom();

    // In the room
    void NetworkManager_OnConnectedRoom();
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);
    void RenameToRandom();
    void UpdateUI();
    void ReadyButton_OnReady(EventType eventType);
    void CheckAllReady(int readyPlayer);
    void LoadLevel();

    Wish _wish;
    engine::RoutineHandle _creatingToStart;
    bool _isLevelLoadingStart = false;
    std::set<int> _readyPlayers;  ///< Their numbers.
};

}  // namespace game
