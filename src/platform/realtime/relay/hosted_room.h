#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/realtime/relay/event_cache.h"
#include "platform/realtime/relay/room_secret.h"
#include "platform/realtime/wire/transport.h"

namespace platform {

/// A room on the relay: who is in it, who may do what, and who hears of it.
class HostedRoom {
public:
    /// `maker` is the address of the player who asks for it.
    HostedRoom(const std::string& name, const RoomOptions& options, Lobby lobby, std::uint32_t maker,
               const RelayLimits& limits, wire::Outlet& outlet);

    const std::string& Name() const { return _room.name; }
    const Lobby& HomeLobby() const { return _lobby; }
    std::uint32_t Maker() const { return _maker; }
    RoomInfo Listing() const;
    RoomSecret& Secret() { return _secret; }
    bool IsEmpty() const { return _seats.empty(); }
    bool IsFull() const { return _room.playerCount >= _room.maxPlayers; }
    /// Why a newcomer cannot enter, the secret apart.
    std::optional<Refusal> Obstacle() const;

    /// Seats a player, replays the cache to them and returns their number: a new one unless `number` is given. A
    /// player who comes back to a seat kept for them takes it again, and the others hear nothing.
    int Admit(wire::PeerId peer, const std::string& nickname, wire::Ticket ticket, int number = 0);
    /// The player's ticket brings them back until `mayReturnUntil`.
    void Remove(int number, double mayReturnUntil);
    /// Keeps the seat of a player whose connection was lost until `until`, hidden from the others: a short cut in the
    /// network need not end anybody's battle. A master hands its duties on meanwhile.
    void KeepSeat(int number, double until);
    bool IsKept(int number) const { return _seats.contains(number) && _seats.at(number).keptUntil; }
    bool KeepsSeatOf(wire::Ticket ticket) const;
    /// Gives up the seats kept for too long. Returns whether there were any.
    bool ReleaseKeptSeats(double now);
    void Rename(int number, const std::string& nickname);

    /// The member whose ticket this is.
    std::optional<wire::PeerId> Holder(wire::Ticket ticket) const;
    /// Spends the ticket of a player who left, for their old number.
    std::optional<int> Redeem(wire::Ticket ticket, double now);

    /// A member's request. False when they lack the right; nothing has changed then.
    bool Serve(int from, const wire::SendEvent& request);
    bool Serve(int from, const wire::SetProperties& request);
    bool Serve(int from, const wire::SetOpen& request);
    bool Serve(int from, const wire::SetMaster& request);
    bool Serve(int from, const wire::SetScene& request);
    bool Serve(int from, const wire::RemoteCall& request);
    bool Serve(int from, const wire::StreamRecord& request);
    bool Serve(int from, const wire::CreateObject& request);
    bool Serve(int from, const wire::DestroyObject& request);

private:
    struct Seat {
        wire::PeerId peer = 0;
        wire::Ticket ticket = 0;
        std::optional<double> keptUntil;  ///< While its player's connection is lost.
    };
    struct Absentee {
        wire::Ticket ticket = 0;
        int number = 0;
        double until = 0;
    };

    Sender Stamp(int from) const { return {.number = from, .isMaster = from == _room.master}; }
    wire::Bytes Tell(const wire::Notice& notice, int except = 0, wire::Delivery delivery = wire::Delivery::Reliable);

    wire::Outlet& _outlet;
    Room _room;  ///< Exactly what members see: the secret is not in it.
    Lobby _lobby;
    std::uint32_t _maker;
    std::vector<std::string> _lobbyKeys;
    std::string _secretKey;
    RoomSecret _secret;
    EventCache _cache;
    std::map<int, Seat> _seats;
    std::deque<Absentee> _absentees;
    int _lastNumber = 0;
};

}  // namespace platform
