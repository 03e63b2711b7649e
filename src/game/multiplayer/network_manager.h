#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/game_shell/competition_type.h"
#include "game/game_shell/scenes/scenes.h"
#include "platform/realtime/room.h"

namespace game {

/// The game's front to online play: connecting, lobbies, rooms and matching. Its events are raised only while one
/// instance is enabled, so the menu and every online level hold one.
class NetworkManager : public engine::Component {
public:
    using RoomList = std::vector<platform::RoomInfo>;

    /// Random two-player matches.
    static inline const platform::Lobby customLobby{"customLobby", platform::LobbyKind::Filtered};
    /// Free play, whose rooms are listed to the player.
    static inline const platform::Lobby defaultLobby{"defaultLobby", platform::LobbyKind::Listed};
    static inline RoomList cashedRoomList;

    static inline engine::Event<> OnConnectedServer;
    static inline engine::Event<> OnConnectedLobby;
    static inline engine::Event<const RoomList&> OnUpdateRoomList;
    static inline engine::Event<const platform::Room&> OnCreateRoom;
    static inline engine::Event<> OnConnectedRoom;
    static inline engine::Event<> OnConnectedRandomRoomFailed;
    /// The relay would not create or join the room that was asked for by name.
    static inline engine::Event<platform::Refusal> OnRoomRefused;
    static inline engine::Event<const platform::RoomPlayer&> OnPlyersCountChanged;
    static inline engine::Event<const platform::RoomPlayer&> OnPlyerAdd;
    static inline engine::Event<const platform::RoomPlayer&> OnPlyerLeft;
    static inline engine::Event<> OnMasterClientChanged;
    /// `CloseConnection` has run.
    static inline engine::Event<> OnDisconnectedServer;
    static inline engine::Event<> OnDisconnectedRoom;
    /// The connection has ended, for whatever cause.
    static inline engine::Event<> OnDisconnect;
    /// For those who would follow the room list as a whole; nothing raises it, `OnUpdateRoomList` does that work.
    static inline engine::Event<const RoomList&> OnRoomUpdate;

    static void ConnectToServer();
    static void CloseConnection();
    /// Leaving a room always ends the whole connection.
    static void LeaveRoom();
    static void JoinLobby(const platform::Lobby& lobby);

    // These return whether the request went out; the answer is `OnConnectedRoom` or `OnRoomRefused`.
    static bool JoinRoom(const std::string& roomName, const std::string& password = "");
    static bool CreateRoom(const std::string& roomName, const std::string& password, Scenes scene,
                           CompetitionType competitionType, int maxPlayers);
    static bool CreateOrJoinRoom(const std::string& roomName, Scenes scene, CompetitionType competitionType,
                                 int maxPlayers);
    /// The answer is `OnConnectedRoom` or `OnConnectedRandomRoomFailed`.
    static bool JoinRandomRoom(Scenes mapCode, CompetitionType competitionType);

    static std::string GenerateName();
    /// For the end of a nickname that another player has too.
    static std::string GenerateCode();

    static void UpdateCachedRoomList(const RoomList& roomList);

    /// The map of the room that this game is in, as the room said when the game came in: its master may rewrite the
    /// property afterwards, but the members came for that map. None outside a room, and for a map that rooms do not
    /// offer.
    static Scenes RoomMap() { return _roomMap.value_or(Scenes::None); }
    /// The mode of that room, kept in the same way; where this game was not there to see the room come in, the one
    /// that the room says now.
    static CompetitionType RoomMode();

private:
    static constexpr int _maxPlayers = 2;
    /// Kept through a rejoin of the same room, and forgotten with the connection.
    static inline std::optional<Scenes> _roomMap;
    static inline std::optional<CompetitionType> _roomMode;

    static void ForgetRoom();
    void OnEnable() override;
    void ListenToConnection();
    void ListenToRoom();
};

}  // namespace game
