#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <unordered_map>

#include "platform/realtime/relay/hosted_room.h"

namespace platform {

/// The relay's rules, without sockets or a clock of its own: greetings, lobbies, matching and the way into and out of
/// rooms. It trusts no client. One that sends nonsense or too much loses its connection; one that asks for what it
/// may not have is only refused, since its request may have crossed a change of master.
class Relay {
public:
    Relay(wire::Outlet& outlet, const RelayLimits& limits) : _outlet(outlet), _limits(limits) {}

    /// `now` is in seconds and never goes back; it is also the server time that clients are told.
    void Handle(const wire::TransportEvent& event, double now);
    /// Does what has become due: room lists, delayed joins, overdue greetings.
    void Tick(double now);

private:
    struct Client {
        wire::PeerId peer = 0;
        std::uint32_t machine = 0;
        double connectedAt = 0;
        double credit = 0;
        double creditAt = 0;
        std::optional<std::string> gameVersion;  ///< Known once it has said hello.
        std::string nickname;
        std::optional<Lobby> lobby;
        HostedRoom* room = nullptr;
        int number = 0;
        std::optional<double> wrongSecretAnswerAt;  ///< Until then it may ask for no room.
        std::optional<MatchRequest> failedSearch;   ///< Tried once more before it makes a room.
    };

    using RoomKey = std::pair<std::string, std::string>;  ///< Game version and name.
    using LobbyKey = std::pair<std::string, Lobby>;       ///< Game version and lobby.

    enum class Departure {
        Final,
        MayReturn,  ///< With its ticket, for a while, as a newcomer.
        Lost,       ///< The connection fell silent: its seat is kept for it.
    };

    void Open(wire::PeerId peer, std::uint32_t machine);
    void Receive(Client& client, std::span<const std::uint8_t> bytes);
    bool Charge(Client& client, double cost) const;
    void Expel(Client& client, DisconnectCause cause);
    void Forget(Client& client, Departure departure);

    void Serve(Client& client, const wire::Hello& request);
    void Serve(Client& client, const wire::Ping& request);
    void Serve(Client& client, const wire::Rename& request);
    void Serve(Client& client, const wire::JoinLobby& request);
    void Serve(Client& client, const wire::LeaveLobby& request);
    void Serve(Client& client, const wire::CreateRoom& request);
    void Serve(Client& client, const wire::JoinRoom& request);
    void Serve(Client& client, const wire::JoinRandomRoom& request);
    void Serve(Client& client, const wire::RejoinRoom& request);
    /// Whether it may ask for a room now; refuses it otherwise.
    bool MayEnter(const Client& client);
    void Serve(Client& client, const wire::LeaveRoom& request);
    template <class RoomRequest>
    void Serve(Client& client, const RoomRequest& request);

    HostedRoom* FindRoom(const Client& client, const std::string& name);
    /// The filter must be sound.
    HostedRoom* FindMatch(const Client& client, const MatchRequest& match);
    void Seat(Client& client, HostedRoom& room, int number = 0);
    void Unseat(Client& client, Departure departure);
    void NoteChange(const std::string& gameVersion, const HostedRoom& room);
    void ReleaseKeptSeats();
    void CloseEmptyRooms();
    void PublishRoomLists();
    void SendRoomList(const Client& client, const std::vector<RoomInfo>& rooms);
    void Send(const Client& client, const wire::Notice& notice);
    void Refuse(const Client& client, Refusal reason) { Send(client, wire::EntryRefused{reason}); }
    wire::Status CurrentStatus() const;

    wire::Outlet& _outlet;
    const RelayLimits _limits;
    double _now = 0;
    double _nextTick = 0;
    std::unordered_map<wire::PeerId, Client> _clients;
    std::unordered_map<std::uint32_t, int> _clientsFrom;  ///< By address.
    std::unordered_map<std::uint32_t, int> _roomsFrom;    ///< By the address of whoever made them.
    std::map<RoomKey, HostedRoom> _rooms;
    std::set<RoomKey> _emptied;
    std::map<LobbyKey, std::map<std::string, RoomInfo>> _listChanges;
    std::random_device _entropy;
};

}  // namespace platform
