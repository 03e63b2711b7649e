/*
 * Sends the game's requests to the relay through static functions, while the enabled instance
 * turns the client's callbacks into the static events that the rest of the game listens to.
 * Joining a room records its map and mode, which last until the connection is closed or a new one
 * begins. The recorded map also decides which scene a master may load for its members. Leaving a
 * room leads through OnRoomLeft to CloseConnection, so going on to another room takes a new
 * ConnectToServer.
 */
#include "game/multiplayer/network_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/event_rules.h"
#include "game/multiplayer/room_extension.h"
#include "platform/device/calendar.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

constexpr const char* kGameVersion = "1";
constexpr double kKeepAliveSeconds = 120;

RealtimeClient& Client() { return Realtime::Client(); }

RoomOptions OptionsFor(const std::string& password, Scenes scene, CompetitionType competitionType, int maxPlayers) {
    return {.maxPlayers = maxPlayers,
            .properties = RoomExtension::GenerateCustomProperties(scene, competitionType, password, ""),
            .lobbyKeys = RoomExtension::GetLobbyProperties(),
            .secretKey = RoomExtension::PASSWORD_KEY};
}

/// A count, the current second and two random digits.
std::string CodeFrom(int count) {
    // The padding keeps the last two parts at two digits each: a count of 12, second 7 and random
    // number 5 give "120705", and GenerateName makes "ROOM_120705" of it.
    const auto second = Calendar::LocalNow().time_since_epoch().count() % 60;
    return fmt::format("{}{:02}{:02}", count, second, Random::Int(0, 100));
}

}  // namespace

void NetworkManager::ConnectToServer() {
    // This has to come first, since CloseConnection switches off the scene sync and the
    // Multyplayer flag that are switched on below.
    if (Client().IsConnected()) CloseConnection();
    Client().eventFilter = IsLegitimate;
    Client().SetKeepAlive(kKeepAliveSeconds);
    // A master leads its members from the menu into the room's map, and nowhere else: not back into it from the
    // awards either, where the battle has been played and its reward is still to be taken.
    Realtime::sceneFilter = [](const std::string& scene) {
        const bool isInMenu = World::ActiveScene().Name() == ToString(Scenes::Menu);
        // With Arena as the room's map, only Arena passes, and only from the menu. Until a room
        // has been joined the map is None and every scene is turned down.
        return isInMenu && RoomMap() != Scenes::None && scene == ToString(RoomMap());
    };
    // A connection that ended without CloseConnection leaves the old map and mode behind.
    // OnRoomJoined fills them only when they are empty, so the next room would be taken for the
    // last one.
    ForgetRoom();
    Realtime::Connect(kGameVersion);
    Realtime::SetSceneSync(true);
    VarStatic::Multyplayer = true;
}

CompetitionType NetworkManager::RoomMode() {
    return _roomMode ? *_roomMode : RoomExtension::GetMode(Client().CurrentRoom());
}

void NetworkManager::ForgetRoom() {
    _roomMap.reset();
    _roomMode.reset();
}

// May be called outside a room too, where LeaveRoom does nothing. The event comes last, so its
// listeners already find RoomMap at None and Multyplayer false.
void NetworkManager::CloseConnection() {
    Realtime::SetSceneSync(false);
    LeaveRoom();
    Client().Disconnect();
    ForgetRoom();
    VarStatic::Multyplayer = false;
    OnDisconnectedServer.Raise();
}

void NetworkManager::LeaveRoom() {
    if (!Client().InRoom()) return;
    Log::Info("LEAVE ROOM");
    Client().LeaveRoom(/*mayReturn=*/true);
}

void NetworkManager::JoinLobby(const Lobby& lobby) {
    // Lobbies are told apart by kind alone, so two lobbies of one kind would count as the same.
    // Asking for the present one sends nothing, and no OnConnectedLobby follows.
    if (Client().CurrentLobby() && Client().CurrentLobby()->kind == lobby.kind) return;
    Log::Info("JOINED LOBBY {}", lobby.name);
    if (!Client().JoinLobby(lobby)) Log::Error("Fail to join lobby");
}

bool NetworkManager::JoinRoom(const std::string& roomName, const std::string& password) {
    return Client().JoinRoom(roomName, password);
}

bool NetworkManager::CreateRoom(const std::string& roomName, const std::string& password, Scenes scene,
                                CompetitionType competitionType, int maxPlayers) {
    return Client().CreateRoom(roomName, OptionsFor(password, scene, competitionType, maxPlayers));
}

bool NetworkManager::CreateOrJoinRoom(const std::string& roomName, Scenes scene, CompetitionType competitionType,
                                      int maxPlayers) {
    return Client().JoinOrCreateRoom(roomName, OptionsFor("", scene, competitionType, maxPlayers));
}

bool NetworkManager::JoinRandomRoom(Scenes mapCode, CompetitionType competitionType) {
    return Client().JoinRandomRoom(
        {.lobby = customLobby,
         .maxPlayers = _maxPlayers,
         .filter = fmt::format("C0 = '{}' AND C1 = '{}'", ToString(competitionType), ToString(mapCode)),
         .expected = RoomExtension::GenerateCustomProperties(mapCode, competitionType, "", "")});
}

std::string NetworkManager::GenerateName() { return "ROOM_" + CodeFrom(Client().RoomsOnRelay()); }
std::string NetworkManager::GenerateCode() { return CodeFrom(Client().PlayersOnRelay()); }

// Merges changes into the cache: rooms that `roomList` doesn't mention stay as they are. If the
// cache holds A and B, and the list brings B as removed and C as new, A and C remain. Listeners
// get the whole cache, not the changes. `roomList` must not be the cache itself, because adding
// and erasing would upset the loop over it.
void NetworkManager::UpdateCachedRoomList(const RoomList& roomList) {
    for (const RoomInfo& room : roomList) {
        const auto cached = std::ranges::find(cashedRoomList, room.name, &RoomInfo::name);
        if (cached == cashedRoomList.end()) {
            if (!room.isRemoved) cashedRoomList.push_back(room);
        } else if (room.isRemoved) {
            cashedRoomList.erase(cached);
        } else {
            *cached = room;
        }
    }
    OnUpdateRoomList.Raise(cashedRoomList);
}

void NetworkManager::OnEnable() {
    ListenToConnection();
    ListenToRoom();
}

void NetworkManager::ListenToConnection() {
    Listen(Client().OnConnected, [] {
        Log::Info("CONNECTED TO SERVER");
        OnConnectedServer.Raise();
    });
    Listen(Client().OnDisconnected, [](DisconnectCause cause) {
        Log::Info("DISCONNECTED FROM SERVER {}", NameOf(cause));
        cashedRoomList.clear();
        OnDisconnect.Raise();
    });
    Listen(Client().OnLobbyJoined, [] {
        // Updates only add to, replace or remove from what is cached, so rooms of the previous
        // lobby would linger if the list didn't start empty.
        cashedRoomList.clear();
        OnConnectedLobby.Raise();
    });
    Listen(Client().OnLobbyLeft, [] { cashedRoomList.clear(); });
    Listen(Client().OnRoomList, UpdateCachedRoomList);
}

void NetworkManager::ListenToRoom() {
    Listen(Client().OnRoomCreated, [] {
        const Room& room = Client().CurrentRoom();
        Log::Info("CREATED ROOM : {}  {}  {}", room.name, RoomExtension::GetCompetitionType(room),
                  RoomExtension::GetMap(room));
        OnCreateRoom.Raise(room);
    });
    // Failed creations and failed joins share OnRoomRefused, so a listener has only the reason to
    // go by. Failed random matches have their own event, without a reason.
    Listen(Client().OnCreateFailed, [](Refusal reason) {
        Log::Info("CREATE ROOM FAILED");
        OnRoomRefused.Raise(reason);
    });
    Listen(Client().OnJoinFailed, [](Refusal reason) { OnRoomRefused.Raise(reason); });
    Listen(Client().OnMatchFailed, [] { OnConnectedRandomRoomFailed.Raise(); });
    Listen(Client().OnRoomJoined, [] {
        // Recorded before OnConnectedRoom is raised, so that its listeners can already ask for
        // RoomMap and RoomMode.
        if (!_roomMap) _roomMap = RoomExtension::GetLevel(Client().CurrentRoom());
        if (!_roomMode) _roomMode = RoomExtension::GetMode(Client().CurrentRoom());
        Log::Info("OnJoinedRoom");
        OnConnectedRoom.Raise();
    });
    Listen(Client().OnRoomLeft, [] {
        // Closing comes first, so those who hear OnDisconnectedRoom find the game already offline.
        CloseConnection();
        OnDisconnectedRoom.Raise();
    });
    Listen(Client().OnPlayerEntered, [](const RoomPlayer& player) {
        Log::Info("OnPlayerEnteredRoom");
        OnPlyersCountChanged.Raise(player);
        OnPlyerAdd.Raise(player);
    });
    Listen(Client().OnPlayerLeft, [](const RoomPlayer& player) {
        Log::Info("OnPlayerLeftRoom");
        // The reverse of the order on entering: whoever keeps track of single players can drop
        // this one before the listeners to the count run.
        OnPlyerLeft.Raise(player);
        OnPlyersCountChanged.Raise(player);
    });
    Listen(Client().OnMasterChanged, [] { OnMasterClientChanged.Raise(); });
}

}  // namespace game
