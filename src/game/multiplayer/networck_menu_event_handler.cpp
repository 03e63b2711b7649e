/*
 * Takes the player from the online menu into a room, and from the room into a level. Clicks become
 * requests, most of them sent through RequestRoom, and the relay's answers return as
 * NetworkManager events that lead to the room panel or to an error. _wish keeps the room and
 * password last asked for, so that a refusal can ask for the password again or make a vanished
 * room anew. In the room, _readyPlayers gathers the ready players until the master finds enough of
 * them, and _isLevelLoadingStart lets the loading begin once for each room entered.
 */
#include "game/multiplayer/networck_menu_event_handler.h"

#include "engine/core/log.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/garage/menu/ui_controller.h"
#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/panels/create_room_panel.h"
#include "game/multiplayer/panels/enter_password_panel.h"
#include "game/multiplayer/panels/error_panel.h"
#include "game/multiplayer/panels/ui_multiplayer.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/multiplayer/room_extension.h"
#include "game/multiplayer/room_nickname.h"
#include "platform/device/device.h"
#include "platform/realtime/realtime.h"
#include "platform/storage/settings.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

constexpr int kRoomSeats = 4;
// For the room that is opened when no random match was found; the other rooms made here have
// kRoomSeats.
constexpr int kMatchSeats = 2;

RealtimeClient& Client() { return Realtime::Client(); }

void ShowLoading(bool shown) { UiMultiplayer::SetActiveLoadingPanel(shown); }

/// Asks for a room under the saved nickname, behind the loading screen.
bool RequestRoom(const std::function<bool()>& request) {
    // In any other state nothing is sent, and the loading screen stays as it was.
    if (Client().State() != ClientState::Connected) return false;
    Client().SetNickname(PlayerNameSaver::GetPlayerName());
    const bool isSent = request();
    // A request that could not be sent also takes down a loading screen left from an earlier step.
    ShowLoading(isSent);
    return isSent;
}

// WrongSecret never gets this far, as NetworkManager_OnRoomRefused answers it in the password
// panel. Reasons without a text of their own share the general one.
const char* ErrorKeyOf(Refusal reason) {
    switch (reason) {
        case Refusal::NameTaken: return "Room_name_already_exist";
        case Refusal::RoomFull: return "Game full";
        case Refusal::TooManyRooms: return "Too_many_rooms";
        case Refusal::TooManyRoomsFromAddress: return "Too_many_rooms_from_address";
        case Refusal::NoSuchRoom:
        case Refusal::RoomClosed: return "Room_was_closed";
        default: return "Room_refused";
    }
}

}  // namespace

void NetworckMenuEventHandler::OnEnable() {
    // A level may have left a connection behind, even a seat in its room, which nobody would be playing in.
    if (Client().IsConnected()) CloseConnection();
    VarStatic::Multyplayer = false;
    ShowLoading(false);

    Listen(MultiplayerEventButton::OnClick, &NetworckMenuEventHandler::MultiplayerEventButton_OnClick);
    Listen(EnterPasswordPanel::OnEnterCorrectPassword,
           &NetworckMenuEventHandler::EnterPasswordPanel_OnEnterCorrectPassword);
    Listen(CreateRoomPanel::OnClick, &NetworckMenuEventHandler::CreateRoomPanel_OnClick);
    Listen(ReadyButton::OnReady, &NetworckMenuEventHandler::ReadyButton_OnReady);
    Listen(RaiseEventSender::OnGetEvent, &NetworckMenuEventHandler::RaiseEventSender_OnGetEvent);

    Listen(NetworkManager::OnConnectedServer, [this] { _lobbyController->JoinLobbyOfMode(); });
    // The mode may have changed again while the relay was answering.
    Listen(NetworkManager::OnConnectedLobby, [this] {
        if (Client().IsReady()) _lobbyController->JoinLobbyOfMode();
    });
    // With no match to join, the player opens one for the map and mode chosen in the lobby at this
    // moment.
    Listen(NetworkManager::OnConnectedRandomRoomFailed, [this] { CreateChosenRoom(kMatchSeats); });
    Listen(NetworkManager::OnRoomRefused, &NetworckMenuEventHandler::NetworkManager_OnRoomRefused);
    Listen(NetworkManager::OnConnectedRoom, &NetworckMenuEventHandler::NetworkManager_OnConnectedRoom);
    Listen(NetworkManager::OnPlyersCountChanged, [this] {
        _readyPlayers.clear();  // They were ready for another opponent.
        UpdateUI();
    });
}

void NetworckMenuEventHandler::JoinLobby() {
    if (!Device::IsReachable()) return;
    // What was left from an earlier attempt must not act on the new connection: a routine still
    // waiting would start whichever room is entered next.
    _wish = {};
    _creatingToStart.Stop();
    NetworkManager::ConnectToServer();
    ShowLoading(true);
}

void NetworckMenuEventHandler::CloseConnection() { NetworkManager::CloseConnection(); }

// The way into a room

void NetworckMenuEventHandler::MultiplayerEventButton_OnClick(MultiplayerEvent event, Ref<RoomItem> roomItem) {
    switch (event) {
        case MultiplayerEvent::None: break;
        case MultiplayerEvent::Create: CreateChosenRoom(kRoomSeats); break;
        case MultiplayerEvent::CreatenRun:
            // A second click would otherwise leave two routines waiting for the same room.
            _creatingToStart.Stop();
            _creatingToStart = StartRoutine(CreateNStartRoom());
            break;
        case MultiplayerEvent::Join: RoomItem_OnJoin(roomItem); break;
        case MultiplayerEvent::JoinOrCreate:
            BattleTypeButton_OpenMultiplayerPanel(_lobbyController->SelectedScene(),
                                                  _lobbyController->CompetitionType());
            break;
        case MultiplayerEvent::OpenCreateRoomPanel:
            // CreateRoomPanel_OnClick later takes the map from the lobby controller, not from the
            // row, so it has to be set here.
            _lobbyController->SetScene(roomItem->Scene());
            _createRoomPanel->Show(roomItem->RoomName());
            break;
    }
}

void NetworckMenuEventHandler::RoomItem_OnJoin(Ref<RoomItem> roomItem) {
    if (!roomItem) return ErrorPanel::Show("Disconnected_timeout");
    // A copy: by the time that a password is typed, the row may stand for another room.
    const RoomInfo room = roomItem->RoomInfo();
    // Spares a request when the list already shows, say, 4 of 4 seats taken. The list may be
    // behind, so the relay can still answer RoomFull.
    if (room.playerCount >= room.maxPlayers) return ErrorPanel::Show(ErrorKeyOf(Refusal::RoomFull));
    if (RoomExtension::GetPassword(room).empty()) {
        JoinRoom(room, "");
    } else {
        // Holds the room while the password is typed; EnterPasswordPanel_OnEnterCorrectPassword
        // picks it up from here.
        _wish = {.room = room};
        _passwordPanel->ShowPanel(room.name);
    }
}

void NetworckMenuEventHandler::EnterPasswordPanel_OnEnterCorrectPassword(const std::string& password) {
    // The relay judges the password, which the lobby list does not carry. A copy, as JoinRoom writes the wish anew.
    JoinRoom(RoomInfo{_wish.room}, password);
}

bool NetworckMenuEventHandler::JoinRoom(const RoomInfo& room, const std::string& password) {
    // Written before the request, so that a refusal finds the room and password it is about. It
    // also puts isBeingRemade back to its default.
    _wish = {.room = room, .password = password};
    return RequestRoom([&] { return NetworkManager::JoinRoom(room.name, password); });
}

bool NetworckMenuEventHandler::CreateRoom(Scenes scene, CompetitionType competitionType, const std::string& name,
                                          const std::string& password, int maxPlayers) {
    // Only a shortcut for names in the last list; a room made since then is refused by the relay
    // with the same text.
    if (Client().IsConnected() && _lobbyController->IsListed(name)) {
        ErrorPanel::Show(ErrorKeyOf(Refusal::NameTaken));
        return false;
    }
    return RequestRoom([&] { return NetworkManager::CreateRoom(name, password, scene, competitionType, maxPlayers); });
}

void NetworckMenuEventHandler::CreateRoomPanel_OnClick(const std::string& name, const std::string& password) {
    CreateRoom(_lobbyController->SelectedScene(), _lobbyController->CompetitionType(), name, password, kRoomSeats);
}

bool NetworckMenuEventHandler::CreateRoom(Scenes scene, CompetitionType competitionType, int maxPlayers) {
    const std::string password = Settings::GetString("relay.quick_room_password");
    // No room could carry it: the relay takes no longer text.
    if (password.size() > wire::kMaxTextBytes) {
        // This can follow a failed search for a random match, whose loading screen is still up.
        ShowLoading(false);
        ErrorPanel::Show("Quick_room_password_too_long");
        return false;
    }
    return RequestRoom([&] {
        return NetworkManager::CreateRoom(NetworkManager::GenerateName(), password, scene, competitionType, maxPlayers);
    });
}

bool NetworckMenuEventHandler::CreateChosenRoom(int maxPlayers) {
    return CreateRoom(_lobbyController->SelectedScene(), _lobbyController->CompetitionType(), maxPlayers);
}

// Enters a new room and starts its level without waiting for anyone to be ready. It is the routine
// in _creatingToStart, and while it runs the loading screen stays up on entering the room.
Routine NetworckMenuEventHandler::CreateNStartRoom() {
    if (!CreateChosenRoom(kRoomSeats)) co_return;
    // A refusal stops this routine; a lost connection ends the wait.
    co_await Until([] { return Client().InRoom() || !Client().IsConnected(); });
    if (!Client().InRoom()) co_return;
    ShowLoading(true);
    StartGame();
}

void NetworckMenuEventHandler::JoinRandom() {
    BattleTypeButton_OpenMultiplayerPanel(_lobbyController->SelectedScene(), _lobbyController->CompetitionType());
}

bool NetworckMenuEventHandler::BattleTypeButton_OpenMultiplayerPanel(Scenes scene, CompetitionType competitionType) {
    return RequestRoom([&] {
        // Set inside the request, so a click that RequestRoom turns away leaves the flag alone.
        VarStatic::SpawnBot = true;  // Which is what makes a level rank its cars.
        return NetworkManager::JoinRandomRoom(scene, competitionType);
    });
}

void NetworckMenuEventHandler::NetworkManager_OnRoomRefused(Refusal reason) {
    // Must come first: while the room is being made anew, the loading screen stays up and no error
    // is shown.
    if (reason == Refusal::NoSuchRoom && RemakeVanishedRoom()) return;
    // The routine waits for any room, so left running it would start the next one that the player
    // joins.
    _creatingToStart.Stop();
    ShowLoading(false);
    if (reason == Refusal::WrongSecret) {
        // A room of that name may have been made anew, with a password, since it was listed.
        if (!_passwordPanel->Object().IsActive()) _passwordPanel->ShowPanel(_wish.room.name);
        return _passwordPanel->ShowRefusal();
    }
    // Reading the flag also clears it, so a later refusal is told by its own reason. If the room
    // vanished and another player has since taken its name, the second refusal is NameTaken, yet
    // the player reads that the room was closed, which is what became of the one they chose.
    if (std::exchange(_wish.isBeingRemade, false)) {
        OnRoomConnectionFailed.Raise();
        reason = Refusal::RoomClosed;
    }
    ErrorPanel::Show(ErrorKeyOf(reason));
}

bool NetworckMenuEventHandler::RemakeVanishedRoom() {
    const Scenes map = RoomExtension::GetLevel(_wish.room);
    // Set before the map is checked, so a room whose map is unknown also counts as a failed remake
    // and ends as RoomClosed.
    _wish.isBeingRemade = true;
    // The mode is free play because ListRooms offers no other rooms to join. The nickname and
    // loading screen set for the join still serve, so RequestRoom is not needed.
    return map != Scenes::None &&
           NetworkManager::CreateRoom(_wish.room.name, _wish.password, map, CompetitionType::Sandbox, kRoomSeats);
}

// In the room

void NetworckMenuEventHandler::NetworkManager_OnConnectedRoom() {
    // The level is built with the mode's texts, so it must be known before the master loads it.
    SaveManager::SetCompetitionType(RoomExtension::GetMode(Client().CurrentRoom()));
    // Without this reset LoadLevel would return at once in every room after the first.
    _isLevelLoadingStart = false;
    _readyPlayers.clear();
    _uIController->OpenRoomPanel();
    // Comes before UpdateUI, so that the player lines are drawn after a clash of names is settled.
    RenameToRandom();
    UpdateUI();
    _uiMultiplayer->UpdateRoomName();
    // Whoever comes late goes straight on to the room's level.
    ShowLoading(!Client().CurrentRoom().scene.empty() || _creatingToStart.IsRunning());
}

void NetworckMenuEventHandler::RaiseEventSender_OnGetEvent(EventType code, const RoomEvent& event) {
    if (code == EventType::UPDATE_UI_REQUEST) UpdateUI();
    if (code == EventType::PRESS_READY) CheckAllReady(event.sender.number);
    // Only covers the screen; the level itself is loaded through Realtime::LoadScene in LoadLevel.
    if (code == EventType::START_LEVEL) ShowLoading(true);
}

void NetworckMenuEventHandler::SendUpdateUIRequest() { RaiseEventSender::SendRequest(EventType::UPDATE_UI_REQUEST); }

void NetworckMenuEventHandler::ChangeName(const std::string& newName) {
    RoomNickname::Adopt(newName);
    SendUpdateUIRequest();
    // If the new name clashes too, the others get a second request, as the name has changed again
    // since the first.
    RenameToRandom();
    UpdateUI();
}

void NetworckMenuEventHandler::RenameToRandom() {
    if (const auto oldName = RoomNickname::ResolveClash()) {
        SendUpdateUIRequest();
        OnNickNameExist.Raise(PlayerNameSaver::GetPlayerName(), *oldName);
    }
    _uiMultiplayer->UpdatePlayerName();
}

void NetworckMenuEventHandler::UpdateUI() {
    const Room& room = Client().CurrentRoom();
    // A match started alone would be over at once, and its winner paid for nothing.
    _uiMultiplayer->SetActivePlayButton(Client().IsMaster() &&
                                        (_lobbyController->IsFreePlay() || room.playerCount > 1));
    // Once the player is ready the button is left alone, so a refresh does not bring it back.
    // Before that it shows only while the room is full.
    if (!_readyPlayers.contains(Client().PlayerNumber())) {
        _uiMultiplayer->SetActiveReadyButton(room.playerCount >= room.maxPlayers);
    }
    // With one player in a room of two seats, the first line shows the name, the second "N/A", and
    // the rest are hidden. The seat number moves on only in the last statement, so both statements
    // mean the same seat.
    for (int seat = 0; const auto& line : _connectedPlayerLines) {
        line->SetName(seat < std::ssize(room.players) ? RoomNickname::ShownName(room.players[seat].number) : "N/A");
        line->Object().SetActive(seat++ < room.maxPlayers);
    }
}

void NetworckMenuEventHandler::ReadyButton_OnReady(EventType eventType) {
    // The number must be the sender's own, or IsLegitimate drops PRESS_READY at the receivers.
    RaiseEventSender::SendRequest(eventType, {Client().PlayerNumber()});
    CheckAllReady(Client().PlayerNumber());
}

void NetworckMenuEventHandler::CheckAllReady(int readyPlayer) {
    // Everyone keeps the set, not just the master: UpdateUI looks for the player's own number in
    // it, and whoever becomes master later already has the presses they heard. A repeated press
    // counts once.
    _readyPlayers.insert(readyPlayer);
    if (!Client().IsMaster()) return;
    const int seats = Client().CurrentRoom().maxPlayers;
    Log::Info("{}  {}", seats, _readyPlayers.size());
    // Measured against the seats, not the players present, so in a room for two one ready player
    // alone starts nothing.
    if (std::ssize(_readyPlayers) >= seats) LoadLevel();
}

void NetworckMenuEventHandler::StartGame() {
    // In free play any member may start the level; in other modes only the master may.
    if (!Client().IsMaster() && !_lobbyController->IsFreePlay()) return;
    SaveManager::SetCompetitionType(_lobbyController->CompetitionType());
    LoadLevel();
}

void NetworckMenuEventHandler::LoadLevel() {
    // A further press or a late ready event finds the flag set and does nothing. It is cleared on
    // entering a room.
    if (std::exchange(_isLevelLoadingStart, true)) return;
    const Room& room = Client().CurrentRoom();
    const Scenes map = NetworkManager::RoomMap();
    if (map == Scenes::None) {
        _uIController->OpenLobbyPanel();
        return ErrorPanel::Show("Room_unknown_map");
    }
    // A match takes no newcomers once it loads, while a free-play room stays open to them.
    if (RoomExtension::GetCompetitionType(room) != ToString(CompetitionType::Sandbox)) Client().SetRoomOpen(false);
    ShowLoading(true);
    // Receivers drop START_LEVEL from anyone but the master, so another player who starts a
    // free-play level does not send it.
    if (Client().IsMaster()) RaiseEventSender::SendRequest(EventType::START_LEVEL);
    Realtime::LoadScene(ToString(map));
}

}  // namespace game
