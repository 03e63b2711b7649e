#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/realtime/wire/messages.h"

namespace platform {

enum class ClientState { Disconnected, Connecting, Connected, EnteringRoom, InRoom, LeavingRoom, Disconnecting };
std::string_view NameOf(ClientState state);

struct ConnectOptions {
    std::string address;  ///< "host:port" of the relay.
    std::string gameVersion;
    double timeout = 10;  ///< Seconds of silence after which the connection counts as lost.
};

/// One player's side of online play. The game has one, `Realtime::Client()`.
///
/// Requests return whether they were sent: false, and nothing else, in a state where they make no sense. Answers come
/// as events, always from inside `Poll`.
class RealtimeClient {
public:
    RealtimeClient();
    ~RealtimeClient();

    engine::Event<> OnConnected;
    engine::Event<DisconnectCause> OnDisconnected;
    engine::Event<> OnLobbyJoined;
    engine::Event<> OnLobbyLeft;
    engine::Event<const std::vector<RoomInfo>&> OnRoomList;  ///< The rooms that changed; all of them at first.
    engine::Event<> OnRoomCreated;                           ///< `OnRoomJoined` follows.
    engine::Event<> OnRoomJoined;
    engine::Event<> OnRoomLeft;  ///< After `LeaveRoom` only, not when the connection is lost.
    engine::Event<Refusal> OnCreateFailed;
    engine::Event<Refusal> OnJoinFailed;
    engine::Event<Refusal> OnMatchFailed;
    engine::Event<const RoomPlayer&> OnPlayerEntered;
    engine::Event<const RoomPlayer&> OnPlayerLeft;
    engine::Event<> OnMasterChanged;
    engine::Event<const RoomEvent&> OnEvent;
    /// The master has loaded this scene, now or before we came.
    engine::Event<const std::string&> OnRoomScene;

    // For the network views.
    engine::Event<const wire::Relayed<wire::RemoteCall>&> OnRemoteCall;
    engine::Event<const wire::Relayed<wire::StreamRecord>&> OnStreamRecord;
    engine::Event<const wire::Relayed<wire::CreateObject>&> OnObjectCreated;
    engine::Event<const wire::Relayed<wire::DestroyObject>&> OnObjectDestroyed;

    /// When set, only events that it accepts reach `OnEvent`.
    std::function<bool(const RoomEvent&)> eventFilter;

    bool Connect(ConnectOptions options);
    bool Reconnect();
    /// Returns, under the same number, to the room that was last left or lost. Its scene is not followed.
    bool ReconnectAndRejoin();
    void Disconnect();
    /// How long the connection outlives a game that has stopped calling `Poll`.
    void SetKeepAlive(double seconds);

    bool JoinLobby(const Lobby& lobby);
    bool LeaveLobby();
    /// In the lobby that we are in.
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name, const std::string& secret = "");
    bool JoinRandomRoom(const MatchRequest& match);
    bool LeaveRoom(bool mayReturn = false);

    bool SendEvent(std::uint8_t code, Payload data = {}, Receivers receivers = Receivers::Others,
                   Caching caching = Caching::DoNotCache);
    // For the master only. `CurrentRoom` shows a change once the relay has confirmed it.
    bool SetRoomProperties(RoomProperties properties) { return SendInRoom(wire::SetProperties{std::move(properties)}); }
    bool SetRoomOpen(bool isOpen) { return SendInRoom(wire::SetOpen{isOpen}); }
    bool SetMaster(int number) { return SendInRoom(wire::SetMaster{number}); }
    bool SendInRoom(const wire::Request& request);

    ClientState State() const { return _state; }
    /// From `Connect` until the connection ends.
    bool IsConnected() const { return _state != ClientState::Disconnected && _state != ClientState::Disconnecting; }
    /// Connected, with no change of place under way.
    bool IsReady() const { return _state == ClientState::Connected || InRoom(); }
    bool InRoom() const { return _state == ClientState::InRoom; }
    bool IsMaster() const { return InRoom() && _room.master == _number; }
    const std::optional<Lobby>& CurrentLobby() const { return _lobby; }
    /// Nameless and empty outside a room.
    const Room& CurrentRoom() const { return _room; }
    /// 0 outside a room.
    int PlayerNumber() const { return _number; }
    const std::string& Nickname() const { return _nickname; }
    void SetNickname(std::string nickname);
    /// Whether player `number` of the room has had their present nickname since before player `other` took theirs, as
    /// far as this client has seen: those who were there when it came in, in the order of their numbers.
    bool HasHadNameLonger(int number, int other) const;

    /// Seconds on the relay's clock, which all players share.
    double ServerTime() const;
    int PlayersOnRelay() const { return _status.players; }
    int RoomsOnRelay() const { return _status.rooms; }
    /// How many requests the relay has turned down for lack of the right.
    int RefusedRequests() const { return _refusedRequests; }

    /// Raises the events for what has arrived.
    void Poll();
    /// While held, messages wait in order: those meant for a scene that is still loading must not be lost.
    void Hold(bool held) { _held = held; }
    /// Takes one message from the relay, which came in at wall-clock second `arrivedAt`.
    void Receive(std::span<const std::uint8_t> bytes, double arrivedAt);

private:
    struct Connection;

    bool Send(const wire::Request& request);
    bool RequestEntry(const wire::Request& request, engine::Event<Refusal>& onFailure);
    void Close(DisconnectCause cause);
    void FinishClosing();
    void ForgetRoom();
    void ChangeMaster(int number);

    void Handle(const wire::Welcome& notice);
    void Handle(const wire::Pong& notice);
    void Handle(const wire::LobbyJoined& notice);
    void Handle(const wire::RoomList& notice) { OnRoomList.Raise(notice.changes); }
    void Handle(const wire::RoomJoined& notice);
    void Handle(const wire::RoomLeft& notice);
    void Handle(const wire::EntryRefused& notice);
    void Handle(const wire::RequestRefused&) { ++_refusedRequests; }
    template <class RoomNotice>
    void Handle(const RoomNotice& notice);

    void Apply(const wire::PlayerEntered& notice);
    void Apply(const wire::PlayerRenamed& notice);
    void Apply(const wire::PlayerLeft& notice);
    void Apply(const RoomEvent& event);
    void Apply(const wire::SetProperties& notice);
    void Apply(const wire::SetOpen& notice) { _room.isOpen = notice.isOpen; }
    void Apply(const wire::SetMaster& notice) { ChangeMaster(notice.number); }
    void Apply(const wire::SetScene& notice);
    void Apply(const wire::Relayed<wire::RemoteCall>& notice) { OnRemoteCall.Raise(notice); }
    void Apply(const wire::Relayed<wire::StreamRecord>& notice) { OnStreamRecord.Raise(notice); }
    void Apply(const wire::Relayed<wire::CreateObject>& notice) { OnObjectCreated.Raise(notice); }
    void Apply(const wire::Relayed<wire::DestroyObject>& notice) { OnObjectDestroyed.Raise(notice); }

    ClientState _state = ClientState::Disconnected;
    ConnectOptions _options;
    std::unique_ptr<Connection> _connection;  ///< Outlives `Disconnect`, to finish its goodbye.
    double _keepAlive = 60;
    bool _held = false;
    DisconnectCause _closingCause = DisconnectCause::None;
    bool _leftRoomOnClosing = false;

    std::string _nickname;
    std::optional<Lobby> _lobby;
    Room _room;
    int _number = 0;
    /// For each player of the room, when they took their present nickname, counted in `_namings`.
    std::map<int, std::uint64_t> _namedAt;
    std::uint64_t _namings = 0;
    std::optional<wire::RejoinRoom> _wayBack;
    bool _rejoining = false;
    engine::Event<Refusal>* _onEntryFailure = &OnJoinFailed;

    wire::Status _status;
    double _arrivedAt = 0;    ///< Of the message being handled.
    double _clockOffset = 0;  ///< Server time less wall-clock time.
    double _bestRoundTrip = 0;
    int _refusedRequests = 0;
};

}  // namespace platform
