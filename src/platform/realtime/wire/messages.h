#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/realtime/room.h"

/// Everything that a client and the relay say to each other. A message travels as its position in `Request` or
/// `Notice` and then its fields in the order of their declaration: any change to either needs a new `kProtocol`.
namespace platform::wire {

inline constexpr int kProtocol = 1;

inline constexpr std::size_t kMaxRequestBytes = 4096;
inline constexpr std::size_t kMaxTextBytes = 256;
inline constexpr std::size_t kMaxListLength = 32;
inline constexpr std::size_t kMaxProperties = 8;
inline constexpr int kMaxRoomPlayers = 16;
inline constexpr int kLastPlayerNumber = INT32_MAX / kViewIdsPerPlayer - 1;  ///< So that every view id fits an int.

using Bytes = std::vector<std::uint8_t>;
using Ticket = std::uint64_t;  ///< Proves that a returning player is the one who left.

// Requests.

struct Hello {
    int protocol = kProtocol;
    std::string gameVersion;  ///< Only players of one version meet.
    std::string nickname;
};
struct Ping {
    double clientTime = 0;
};
struct Rename {
    std::string nickname;
};
struct JoinLobby {
    Lobby lobby;
};
struct LeaveLobby {};
struct CreateRoom {
    std::string name;
    RoomOptions options;
    bool joinIfExists = false;
};
struct JoinRoom {
    std::string name;
    std::string secret;
};
struct JoinRandomRoom {
    MatchRequest match;
};
struct RejoinRoom {
    std::string name;
    Ticket ticket = 0;
};
struct LeaveRoom {
    bool mayReturn = false;
};
struct SendEvent {
    std::uint8_t code = 0;
    Payload data;
    Receivers receivers = Receivers::Others;
    Caching caching = Caching::DoNotCache;
};

// Changes to a room: the master asks with one, and the members are told with the same.

struct SetProperties {
    RoomProperties properties;
};
struct SetOpen {
    bool isOpen = true;
};
struct SetMaster {
    int number = 0;
};
struct SetScene {
    std::string scene;
};

// Messages about a view, passed on to the other members inside a `Relayed`.

struct RemoteCall {
    int viewId = 0;
    std::string name;
    Payload arguments;
};
struct StreamRecord {
    int viewId = 0;
    double sentAt = 0;  ///< Server time.
    Payload values;
};
struct CreateObject {
    int viewId = 0;
    std::string templateName;
    engine::Vec3 position{};
    engine::Quat rotation{1, 0, 0, 0};
};
struct DestroyObject {
    int viewId = 0;
};

using Request = std::variant<Hello, Ping, Rename, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, JoinRandomRoom,
                             RejoinRoom, LeaveRoom, SendEvent, SetProperties, SetOpen, SetMaster, SetScene, RemoteCall,
                             StreamRecord, CreateObject, DestroyObject>;

// Notices.

struct Status {
    double serverTime = 0;
    int players = 0;
    int rooms = 0;
};
struct Welcome {
    Status status;
};
struct Pong {
    double clientTime = 0;
    Status status;
};
struct LobbyJoined {
    Lobby lobby;
};
struct RoomList {
    std::vector<RoomInfo> changes;
};
struct RoomJoined {
    Room room;
    int number = 0;
    Ticket ticket = 0;
    bool created = false;
};
struct RoomLeft {};
struct EntryRefused {
    Refusal reason = Refusal::NotAllowed;
};
struct RequestRefused {};
struct PlayerEntered {
    RoomPlayer player;
};
struct PlayerRenamed {
    RoomPlayer player;
};
struct PlayerLeft {
    int number = 0;
    int master = 0;
};
template <class Message>
struct Relayed {
    Sender sender;
    Message message;
};

using Notice =
    std::variant<Welcome, Pong, LobbyJoined, RoomList, RoomJoined, RoomLeft, EntryRefused, RequestRefused,
                 PlayerEntered, PlayerRenamed, PlayerLeft, RoomEvent, SetProperties, SetOpen, SetMaster, SetScene,
                 Relayed<RemoteCall>, Relayed<StreamRecord>, Relayed<CreateObject>, Relayed<DestroyObject>>;

Bytes EncodeRequest(const Request& request);
Bytes EncodeNotice(const Notice& notice);

/// Nothing for bytes that are cut short, too long, or hold a size or a value out of its range.
std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes);
std::optional<Notice> DecodeNotice(std::span<const std::uint8_t> bytes);

}  // namespace platform::wire
