/*
 * Turns the game's calls into requests to the relay and the relay's notices into events, with one
 * state deciding what is allowed. After the greeting, requests go out through `Send`; what arrives
 * waits in an inbox until `Poll` passes each message to `Receive`, which decodes it and picks a
 * `Handle` overload. Notices about the room go on to `Apply`, but only while the client is in one.
 * Closing takes two steps: `Close` clears the place and notes the cause, and `FinishClosing`
 * raises the events. State changes before its event is raised, so a handler can make the next
 * request at once.
 */
#include "platform/realtime/realtime_client.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "platform/realtime/wire/relay_link.h"

namespace platform {

using namespace wire;

namespace {

constexpr double kPingInterval = 1;

/// The quickest round trip gives the truest clock; but the record fades, so that a slower route is learnt too.
constexpr double kRoundTripFading = 1.05;

/// As much of a name as a message can hold, cut between two UTF-8 characters.
std::string Clipped(const std::string& text) {
    // For a text within the limit, `text[size]` is the terminating null, so the loop stops at once
    // and nothing is cut. Otherwise it steps back while the first byte to be dropped continues a
    // character: a cut after byte one of a three-byte character moves back by one and drops it
    // whole.
    std::size_t size = std::min(text.size(), kMaxTextBytes);
    while (size > 0 && (text[size] & 0xC0) == 0x80) --size;
    return text.substr(0, size);
}

}  // namespace

std::string_view NameOf(ClientState state) {
    static constexpr std::array kNames{"Disconnected", "Connecting",  "Connected",    "EnteringRoom",
                                       "InRoom",       "LeavingRoom", "Disconnecting"};
    return kNames.at(static_cast<std::size_t>(state));
}

struct RealtimeClient::Connection {
    RelayLink link;
    std::deque<RelayLink::Arrival> inbox;
    double nextPing = 0;
};

RealtimeClient::RealtimeClient() = default;
RealtimeClient::~RealtimeClient() = default;

// True means that the attempt has begun, not that it will succeed. An unusable address also gives
// true, and the failure comes as `OnDisconnected` from a later `Poll`.
bool RealtimeClient::Connect(ConnectOptions options) {
    // An ending not yet reported is reported first, or the new connection would swallow it. A
    // handler may itself connect here, which the next line then notices.
    FinishClosing();
    if (IsConnected()) return false;
    _options = std::move(options);
    _state = ClientState::Connecting;
    _rejoining = false;
    _connection.reset();

    if (const auto address = Address::Parse(_options.address)) {
        const Hello hello{.gameVersion = _options.gameVersion, .nickname = Clipped(_nickname)};
        _connection.reset(new Connection{.link{*address, EncodeRequest(hello), _options.timeout, _keepAlive}});
    } else {
        Close(DisconnectCause::ServerAddressInvalid);
    }
    return true;
}

// `Connect` takes its options by value, so `_options` is copied before it is moved into again.
bool RealtimeClient::Reconnect() { return !_options.address.empty() && Connect(_options); }

bool RealtimeClient::ReconnectAndRejoin() {
    if (!_wayBack || !Reconnect()) return false;
    // Set only after `Reconnect`, because `Connect` clears it. `Handle(Welcome)` reads it to ask
    // for the old room.
    _rejoining = true;
    return true;
}

void RealtimeClient::Disconnect() { Close(DisconnectCause::DisconnectByClientLogic); }

void RealtimeClient::SetKeepAlive(double seconds) {
    _keepAlive = seconds;
    if (_connection) _connection->link.SetKeepAlive(seconds);
}

// Raises nothing itself. The first cause wins, since a second call finds the client no longer
// connected. `_wayBack` is kept, so that a lost room can be rejoined.
void RealtimeClient::Close(DisconnectCause cause) {
    if (!IsConnected()) return;
    if (_connection) _connection->link.Close();
    _closingCause = cause;
    // Must be read before the state is overwritten: a leave still unanswered counts as done, and
    // `OnRoomLeft` is owed.
    _leftRoomOnClosing = _state == ClientState::LeavingRoom;
    _state = ClientState::Disconnecting;
    _lobby.reset();
    ForgetRoom();
}

void RealtimeClient::FinishClosing() {
    if (_state != ClientState::Disconnecting) return;
    _state = ClientState::Disconnected;
    // Copied, because a handler of `OnRoomLeft` may start and close another connection, which
    // would overwrite the member.
    const DisconnectCause cause = _closingCause;
    if (_leftRoomOnClosing) OnRoomLeft.Raise();
    OnDisconnected.Raise(cause);
}

void RealtimeClient::ForgetRoom() {
    _room = {};
    _number = 0;
    _namedAt.clear();
}

// A player without a record counts as the latest of all, so two unknown players give false. If
// players 1, 2 and 3 are recorded as 1, 2 and 3 and player 1 then renames, that one moves to 4,
// and player 2 has had their name longer.
bool RealtimeClient::HasHadNameLonger(int number, int other) const {
    const auto since = [this](int player) {
        const auto found = _namedAt.find(player);
        return found == _namedAt.end() ? UINT64_MAX : found->second;
    };
    return since(number) < since(other);
}

bool RealtimeClient::JoinLobby(const Lobby& lobby) {
    return _state == ClientState::Connected && Send(wire::JoinLobby{lobby});
}

// Waits for no answer: the lobby is dropped and the event raised as soon as the request is sent.
bool RealtimeClient::LeaveLobby() {
    if (!_lobby || !Send(wire::LeaveLobby{})) return false;
    _lobby.reset();
    OnLobbyLeft.Raise();
    return true;
}

bool RealtimeClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    return RequestEntry(wire::CreateRoom{name, options, false}, OnCreateFailed);
}

bool RealtimeClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return RequestEntry(wire::CreateRoom{name, options, true}, OnJoinFailed);
}

bool RealtimeClient::JoinRoom(const std::string& name, const std::string& secret) {
    return RequestEntry(wire::JoinRoom{name, secret}, OnJoinFailed);
}

bool RealtimeClient::JoinRandomRoom(const MatchRequest& match) {
    return RequestEntry(wire::JoinRandomRoom{match}, OnMatchFailed);
}

// Only one entry can be under way, since sending it leaves `Connected`. The event given here must
// outlive the wait, as its address is kept for `Handle(EntryRefused)`.
bool RealtimeClient::RequestEntry(const Request& request, engine::Event<Refusal>& onFailure) {
    if (_state != ClientState::Connected || !Send(request)) return false;
    _state = ClientState::EnteringRoom;
    _onEntryFailure = &onFailure;
    return true;
}

bool RealtimeClient::LeaveRoom(bool mayReturn) {
    if (!SendInRoom(wire::LeaveRoom{mayReturn})) return false;
    // Must follow the sending, which is only allowed in a room. From here on, notices about the
    // room are dropped.
    _state = ClientState::LeavingRoom;
    if (!mayReturn) _wayBack.reset();
    return true;
}

bool RealtimeClient::SendEvent(std::uint8_t code, Payload data, Receivers receivers, Caching caching) {
    return SendInRoom(wire::SendEvent{code, std::move(data), receivers, caching});
}

void RealtimeClient::SetNickname(std::string nickname) {
    _nickname = std::move(nickname);
    // The relay does not tell a player of their own renaming, so it is applied here. Outside a
    // room the list is empty and this does nothing.
    Apply(PlayerRenamed{{.number = _number, .nickname = _nickname}});
    if (IsConnected()) Send(Rename{Clipped(_nickname)});
}

bool RealtimeClient::SendInRoom(const Request& request) { return InRoom() && Send(request); }

bool RealtimeClient::Send(const Request& request) {
    if (!_connection) return false;
    const Bytes bytes = EncodeRequest(request);
    if (!DecodeRequest(bytes)) {  // The relay would hang up on us.
        engine::Log::Warning("A message to the relay is too large and was not sent");
        return false;
    }
    // A ping carries the time at which it was made, so one delivered late would only report a
    // longer round trip.
    const bool fleeting = std::holds_alternative<StreamRecord>(request) || std::holds_alternative<Ping>(request);
    _connection->link.Send(bytes, fleeting ? Delivery::Latest : Delivery::Reliable);
    return true;
}

double RealtimeClient::ServerTime() const { return WallSeconds() + _clockOffset; }

// Arrivals are taken and pings sent even while held, so a long scene load only delays the
// handling. Each arrival brings its own time, which keeps the clock right however long it waited.
void RealtimeClient::Poll() {
    if (IsConnected() && _connection) {
        _connection->link.Take(_connection->inbox);
        if (const double now = WallSeconds(); IsReady() && now >= _connection->nextPing) {
            _connection->nextPing = now + kPingInterval;
            Send(Ping{now});
        }
    }
    // A handler may hold, close or replace the connection, so nothing is kept across a raise.
    while (!_held && IsConnected() && _connection && !_connection->inbox.empty()) {
        // Taken out of the queue before it is handled, since a handler may destroy the queue along
        // with the connection.
        const RelayLink::Arrival arrival = std::move(_connection->inbox.front());
        _connection->inbox.pop_front();
        arrival.ending ? Close(*arrival.ending) : Receive(arrival.bytes, arrival.at);
    }
    // An ending met in the loop above is thus reported in the same `Poll`. While held, it waits
    // like the messages.
    if (!_held) FinishClosing();
}

void RealtimeClient::Receive(std::span<const std::uint8_t> bytes, double arrivedAt) {
    const std::optional<Notice> notice = DecodeNotice(bytes);
    if (!notice) return Close(DisconnectCause::ReceiveException);
    _arrivedAt = arrivedAt;
    std::visit([this](const auto& message) { Handle(message); }, *notice);
}

void RealtimeClient::Handle(const Welcome& notice) {
    _state = ClientState::Connected;
    _status = notice.status;
    // A first guess that ignores the travel time. The infinite record below lets the first `Pong`
    // replace it.
    _clockOffset = notice.status.serverTime - _arrivedAt;
    _bestRoundTrip = std::numeric_limits<double>::infinity();
    Send(Rename{Clipped(_nickname)});  // It may have changed since the greeting was written.
    // When the way back is requested, `OnConnected` is not raised; the game hears `OnRoomJoined`
    // or `OnJoinFailed` instead.
    if (!_rejoining || !RequestEntry(*_wayBack, OnJoinFailed)) OnConnected.Raise();
}

void RealtimeClient::Handle(const Pong& notice) {
    _status = notice.status;
    // With a record of 0.100 s and a new route of 0.120 s, the record fades to 0.105, 0.110, 0.116
    // and 0.122, so the fourth answer is the first to be believed.
    _bestRoundTrip *= kRoundTripFading;
    const double roundTrip = _arrivedAt - notice.clientTime;
    if (roundTrip > _bestRoundTrip) return;
    _bestRoundTrip = roundTrip;
    // Assumes that the answer took half the round trip. Sent at 100.0, answered at server time
    // 500.1 and back at 100.2, it gives 500.1 + 0.1 - 100.2 = 400.
    _clockOffset = notice.status.serverTime + roundTrip / 2 - _arrivedAt;
}

void RealtimeClient::Handle(const LobbyJoined& notice) {
    _lobby = notice.lobby;
    OnLobbyJoined.Raise();
}

void RealtimeClient::Handle(const RoomJoined& notice) {
    if (notice.number < 1 || notice.number > kLastPlayerNumber) return Close(DisconnectCause::ReceiveException);
    // Cleared before any event is raised, so that a later entry does not count as a return.
    const bool rejoined = std::exchange(_rejoining, false);
    _state = ClientState::InRoom;
    _lobby.reset();
    _room = notice.room;
    _number = notice.number;
    _namedAt.clear();
    // Numbered in list order, so among those already present the earlier in the list counts as
    // named earlier.
    for (const RoomPlayer& player : _room.players) _namedAt[player.number] = ++_namings;
    _wayBack = RejoinRoom{.name = _room.name, .ticket = notice.ticket};

    if (notice.created) OnRoomCreated.Raise();
    OnRoomJoined.Raise();
    // The state is checked again because a handler just above may have left the room or
    // disconnected.
    if (InRoom() && !rejoined && !notice.room.scene.empty()) OnRoomScene.Raise(notice.room.scene);
}

void RealtimeClient::Handle(const RoomLeft&) {
    _state = ClientState::Connected;
    ForgetRoom();
    OnRoomLeft.Raise();
}

void RealtimeClient::Handle(const EntryRefused& notice) {
    // An answer that no longer belongs to a pending entry is ignored.
    if (_state != ClientState::EnteringRoom) return;
    _state = ClientState::Connected;
    _rejoining = false;
    _onEntryFailure->Raise(notice.reason);
}

// Takes the notices that have no overload of their own, all of which concern a room. Those that
// arrive after `LeaveRoom` was sent are dropped here.
template <class RoomNotice>
void RealtimeClient::Handle(const RoomNotice& notice) {
    if (InRoom()) Apply(notice);
}

void RealtimeClient::Apply(const PlayerEntered& notice) {
    auto& players = _room.players;
    // A player already listed, or one too many, is ignored without an event. The insertion below
    // keeps the list sorted by number.
    if (_room.FindPlayer(notice.player.number) || players.size() >= kMaxRoomPlayers) return;
    players.insert(std::ranges::lower_bound(players, notice.player.number, {}, &RoomPlayer::number), notice.player);
    _namedAt[notice.player.number] = ++_namings;
    _room.playerCount = static_cast<int>(players.size());
    OnPlayerEntered.Raise(notice.player);
}

void RealtimeClient::Apply(const PlayerRenamed& notice) {
    const auto player = std::ranges::find(_room.players, notice.player.number, &RoomPlayer::number);
    if (player == _room.players.end()) return;
    // Taking the same name again does not cost a player their seniority.
    if (player->nickname != notice.player.nickname) _namedAt[player->number] = ++_namings;
    *player = notice.player;
}

void RealtimeClient::Apply(const PlayerLeft& notice) {
    const auto found = std::ranges::find(_room.players, notice.number, &RoomPlayer::number);
    if (found == _room.players.end()) return;
    // Moved out first, because the event still needs the player after the list has lost them.
    const RoomPlayer player = std::move(*found);
    _room.players.erase(found);
    _namedAt.erase(player.number);
    _room.playerCount = static_cast<int>(_room.players.size());
    // Comes before `OnPlayerLeft`, so that its handlers already see the new master.
    ChangeMaster(notice.master);
    OnPlayerLeft.Raise(player);
}

void RealtimeClient::ChangeMaster(int number) {
    // `std::exchange` stores the new number and returns the old one, so naming the present master
    // again raises nothing.
    if (std::exchange(_room.master, number) != number) OnMasterChanged.Raise();
}

void RealtimeClient::Apply(const RoomEvent& event) {
    if (!eventFilter || eventFilter(event)) OnEvent.Raise(event);
}

void RealtimeClient::Apply(const SetProperties& notice) {
    // Merges: keys that the notice does not mention keep their values.
    for (const auto& [key, value] : notice.properties) _room.properties[key] = value;
}

void RealtimeClient::Apply(const SetScene& notice) {
    _room.scene = notice.scene;
    OnRoomScene.Raise(notice.scene);
}

}  // namespace platform
