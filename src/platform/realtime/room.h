#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/payload.h"

namespace platform {

enum class LobbyKind : std::uint8_t {
    Listed,    ///< Its members are sent the list of its rooms.
    Filtered,  ///< No list: rooms are found by a matching filter.
};

struct Lobby {
    std::string name;
    LobbyKind kind = LobbyKind::Listed;

    auto operator<=>(const Lobby&) const = default;
};

using RoomProperties = std::map<std::string, std::string, std::less<>>;

/// What everyone is shown in place of a room's secret when it is not empty.
inline constexpr std::string_view kHiddenSecret = "*";

struct RoomOptions {
    int maxPlayers = 4;
    RoomProperties properties;
    std::vector<std::string> lobbyKeys;  ///< The properties that room lists and matching filters may read.
    std::string secretKey;  ///< The property that only the relay keeps, and that a join by name must present.
};

struct MatchRequest {
    Lobby lobby;
    int maxPlayers = 0;       ///< The player limit that the room must have; 0 takes any.
    std::string filter;       ///< Filtered lobbies: comparisons joined by AND, as in `C0 = 'Time' AND C1 <> 'WAR'`.
    RoomProperties expected;  ///< Listed lobbies: values that the room must have.
};

/// A room as a lobby sees it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isRemoved = false;  ///< In a list update: the room is gone.
    RoomProperties properties;

    /// Empty when the room has no such property.
    std::string Property(std::string_view key) const;
};

struct RoomPlayer {
    int number = 0;  ///< From 1, in order of arrival; never given to anyone else while the room lives.
    std::string nickname;
};

/// A room as its members see it.
struct Room : RoomInfo {
    std::vector<RoomPlayer> players;  ///< In order of their numbers.
    int master = 0;                   ///< Number of the player who runs the shared duties.
    std::string scene;                ///< The scene that the master loaded last, if any.

    const RoomPlayer* FindPlayer(int number) const;
};

enum class Receivers : std::uint8_t { Others = 0, All = 1 };
enum class Caching : std::uint8_t { DoNotCache = 0, AddToRoomCache = 4 };

/// A view id names its owner: ids below this belong to the level, and so to the master; player n has the n-th block.
inline constexpr int kViewIdsPerPlayer = 10'000;

/// Who sent a message, as stamped by the relay.
struct Sender {
    int number = 0;
    bool isMaster = false;

    bool Owns(int viewId) const {
        return viewId > 0 && (viewId < kViewIdsPerPlayer ? isMaster : viewId / kViewIdsPerPlayer == number);
    }
};

struct RoomEvent {
    std::uint8_t code = 0;
    Payload data;
    Sender sender;
};

/// Why the relay turned a request down.
enum class Refusal : std::uint8_t {
    NotAllowed,
    NameTaken,
    TooManyRooms,
    NoSuchRoom,
    RoomFull,
    RoomClosed,
    WrongSecret,
    NoMatch,
    BadFilter,
    NoSeatKept,
    TooManyRoomsFromAddress,  ///< The rooms that players from one address may have made.
};

enum class DisconnectCause : std::uint8_t {
    None,
    ExceptionOnConnect,
    DnsExceptionOnConnect,
    ServerAddressInvalid,
    Exception,
    SendException,
    ReceiveException,
    ServerTimeout,
    ClientTimeout,
    DisconnectByServerLogic,
    DisconnectByServerReasonUnknown,
    InvalidAuthentication,
    CustomAuthenticationFailed,
    AuthenticationTicketExpired,
    MaxCcuReached,
    InvalidRegion,
    OperationNotAllowedInCurrentState,
    DisconnectByClientLogic,
    DisconnectByOperationLimit,
    DisconnectByDisconnectMessage,
    ApplicationQuit,
};

std::string_view NameOf(Refusal refusal);
std::string_view NameOf(DisconnectCause cause);

}  // namespace platform
