/*
 * Turns transport events and the passing of time into room membership and notices to clients.
 * Handle finds the client of an event, and Receive decodes, checks and charges a request before
 * the matching Serve acts on it. Seat and Unseat set and clear a client's room pointer and note
 * list changes, which Tick publishes later. A room that becomes empty is first only noted in
 * _emptied; CloseEmptyRooms erases it once the current step is over, so references to it hold
 * until then.
 */
#include "platform/realtime/relay/relay.h"

#include <algorithm>
#include <utility>

#include "platform/realtime/relay/match_filter.h"

namespace platform {

using namespace wire;

namespace {

constexpr double kTickInterval = 0.1;
constexpr std::size_t kBytesPerCredit = 128;

bool SearchesRooms(const Request& request) {
    return std::holds_alternative<JoinLobby>(request) || std::holds_alternative<JoinRandomRoom>(request);
}

}  // namespace

void Relay::Handle(const TransportEvent& event, double now) {
    _now = now;
    const auto client = _clients.find(event.peer);
    if (client != _clients.end()) {
        if (event.kind == TransportEvent::Kind::Received) {
            Receive(client->second, event.bytes);
        } else {
            // A close without a cause counts as a lost connection, and the seat is kept; with a
            // cause, the player leaves and may return by ticket. An Opened event for a known peer
            // also comes here, so the old client is gone before Open stores the new one.
            Forget(client->second, event.cause == DisconnectCause::None ? Departure::Lost : Departure::MayReturn);
        }
    }
    if (event.kind == TransportEvent::Kind::Opened) Open(event.peer, event.machine);
    CloseEmptyRooms();
}

void Relay::Tick(double now) {
    _now = now;
    if (now < _nextTick) return;
    _nextTick = now + kTickInterval;

    for (auto next = _clients.begin(); next != _clients.end();) {
        // The iterator moves on first because Expel erases this client from the map.
        Client& client = (next++)->second;
        if (!client.gameVersion && now > client.connectedAt + _limits.timeout) {
            Expel(client, DisconnectCause::ServerTimeout);
        } else if (client.wrongSecretAnswerAt && now >= *client.wrongSecretAnswerAt) {
            client.wrongSecretAnswerAt.reset();
            Refuse(client, Refusal::WrongSecret);
        }
    }
    ReleaseKeptSeats();
    PublishRoomLists();
}

void Relay::Open(PeerId peer, std::uint32_t machine) {
    int& fromMachine = _clientsFrom[machine];
    if (std::ssize(_clients) >= _limits.clients || fromMachine >= _limits.clientsPerAddress) {
        // The lookup above made an entry if there was none, and a refused machine must not leave a
        // zero behind.
        if (fromMachine == 0) _clientsFrom.erase(machine);
        return _outlet.Close(peer, DisconnectCause::MaxCcuReached);
    }
    ++fromMachine;
    _clients[peer] = {
        .peer = peer, .machine = machine, .connectedAt = _now, .credit = _limits.creditSavings, .creditAt = _now};
}

void Relay::Receive(Client& client, std::span<const std::uint8_t> bytes) {
    const std::optional<Request> request = DecodeRequest(bytes);
    const bool greetingDue = !client.gameVersion;
    // Hello must be the first request and may come only once, so the other handlers can rely on
    // gameVersion being set.
    if (!request || std::holds_alternative<Hello>(*request) != greetingDue) {
        return Expel(client, DisconnectCause::DisconnectByDisconnectMessage);
    }
    if (!Charge(client, SearchesRooms(*request) ? _limits.searchCost : 1 + bytes.size() / kBytesPerCredit)) {
        return Expel(client, DisconnectCause::DisconnectByOperationLimit);
    }
    // The handler may expel the client, which destroys it, so nothing may use the reference after
    // this.
    std::visit([&](const auto& message) { Serve(client, message); }, *request);
}

// Credit is brought up to date only when a request arrives: the time since the last one earns
// some, capped at the savings before the cost comes off. With the default limits a client with
// full savings can make 50 searches at once (5000 / 100); one more leaves -100 and returns false.
bool Relay::Charge(Client& client, double cost) const {
    const double earned = (_now - std::exchange(client.creditAt, _now)) * _limits.creditPerSecond;
    client.credit = std::min(client.credit + earned, _limits.creditSavings) - cost;
    return client.credit >= 0;
}

void Relay::Expel(Client& client, DisconnectCause cause) {
    _outlet.Close(client.peer, cause);
    Forget(client, Departure::Final);
}

void Relay::Forget(Client& client, Departure departure) {
    Unseat(client, departure);
    if (--_clientsFrom[client.machine] == 0) _clientsFrom.erase(client.machine);
    // The key is copied, since a reference would point into the very element that erase destroys.
    _clients.erase(PeerId(client.peer));
}

void Relay::Serve(Client& client, const Hello& request) {
    if (request.protocol != kProtocol) return Expel(client, DisconnectCause::InvalidAuthentication);
    client.gameVersion = request.gameVersion;
    client.nickname = request.nickname;
    Send(client, Welcome{CurrentStatus()});
}

void Relay::Serve(Client& client, const Ping& request) {
    _outlet.Send(client.peer, EncodeNotice(Pong{request.clientTime, CurrentStatus()}), Delivery::Latest);
}

void Relay::Serve(Client& client, const Rename& request) {
    client.nickname = request.nickname;
    if (client.room) client.room->Rename(client.number, client.nickname);
}

void Relay::Serve(Client& client, const JoinLobby& request) {
    if (client.room) return Send(client, RequestRefused{});
    client.lobby = request.lobby;
    Send(client, LobbyJoined{request.lobby});
    // Only a Listed lobby sends its rooms. After this full list, PublishRoomLists sends the
    // changes for as long as client.lobby stays set.
    if (request.lobby.kind != LobbyKind::Listed) return;

    std::vector<RoomInfo> list;
    for (const auto& [key, room] : _rooms) {
        if (key.first == client.gameVersion && room.HomeLobby() == request.lobby) list.push_back(room.Listing());
    }
    SendRoomList(client, list);
}

void Relay::Serve(Client& client, const LeaveLobby&) { client.lobby.reset(); }

void Relay::Serve(Client& client, const CreateRoom& request) {
    const int maxPlayers = request.options.maxPlayers;
    if (!MayEnter(client)) return;
    if (request.name.empty() || maxPlayers < 1 || maxPlayers > kMaxRoomPlayers) {
        return Refuse(client, Refusal::NotAllowed);
    }
    // Two who search at the same moment both find nothing, and would each wait in a room of their own.
    if (const auto search = std::exchange(client.failedSearch, {}); search && search->lobby == client.lobby) {
        if (HostedRoom* room = FindMatch(client, *search)) return Seat(client, *room);
    }
    if (FindRoom(client, request.name)) {
        return request.joinIfExists ? Serve(client, JoinRoom{.name = request.name})
                                    : Refuse(client, Refusal::NameTaken);
    }
    if (std::ssize(_rooms) >= _limits.rooms) return Refuse(client, Refusal::TooManyRooms);
    if (_roomsFrom[client.machine] >= _limits.roomsPerAddress) return Refuse(client, Refusal::TooManyRoomsFromAddress);

    // The name is known to be free here, so this does insert. Map elements never move, which keeps
    // the room pointers of clients valid while other rooms come and go.
    const auto made = _rooms.try_emplace({*client.gameVersion, request.name}, request.name, request.options,
                                         client.lobby.value_or(Lobby{}), client.machine, _limits, _outlet);
    ++_roomsFrom[client.machine];
    Seat(client, made.first->second);
}

void Relay::Serve(Client& client, const JoinRoom& request) {
    if (!MayEnter(client)) return;
    HostedRoom* room = FindRoom(client, request.name);
    if (!room) return Refuse(client, Refusal::NoSuchRoom);
    // Obstacles come before the secret, so a guess at a room that cannot be entered counts as no
    // miss.
    if (const auto obstacle = room->Obstacle()) return Refuse(client, *obstacle);

    if (room->Secret().Admits(request.secret)) return Seat(client, *room);
    // Nothing is answered yet: Tick sends the refusal when this time has come, and MayEnter turns
    // down other room requests meanwhile. With a first wait of 0.5 seconds, quick misses in a
    // fresh room wait 0.5, 1 and 2 seconds.
    client.wrongSecretAnswerAt = room->Secret().Miss(client.machine, _now);
}

bool Relay::MayEnter(const Client& client) {
    if (!client.room && !client.wrongSecretAnswerAt) return true;
    Refuse(client, Refusal::NotAllowed);
    return false;
}

void Relay::Serve(Client& client, const JoinRandomRoom& request) {
    if (!MayEnter(client)) return;
    // For a Filtered lobby FindMatch dereferences its parsed filter unchecked, so a bad one must
    // be stopped here.
    if (!MatchFilter::Parse(request.match.filter)) return Refuse(client, Refusal::BadFilter);
    if (HostedRoom* room = FindMatch(client, request.match)) return Seat(client, *room);
    if (request.match.lobby.kind == LobbyKind::Filtered) client.failedSearch = request.match;
    Refuse(client, Refusal::NoMatch);
}

HostedRoom* Relay::FindMatch(const Client& client, const MatchRequest& match) {
    const auto filter = MatchFilter::Parse(match.filter);
    // The fullest room wins, so that battles start as soon as they can.
    HostedRoom* best = nullptr;
    // Starting at 0 with a strict comparison passes over rooms listed with no players; among
    // equally full ones the first by name stays.
    int mostPlayers = 0;
    for (auto& [key, room] : _rooms) {
        if (key.first != client.gameVersion || room.HomeLobby() != match.lobby || room.Obstacle()) continue;
        const RoomInfo listing = room.Listing();
        const bool suits = match.lobby.kind == LobbyKind::Filtered
                               ? filter->Accepts(listing.properties)
                               : room.Secret().IsEmpty() && std::ranges::includes(listing.properties, match.expected);
        const bool rightSize = match.maxPlayers == 0 || match.maxPlayers == listing.maxPlayers;
        if (suits && rightSize && listing.playerCount > mostPlayers) {
            best = &room;
            mostPlayers = listing.playerCount;
        }
    }
    return best;
}

void Relay::Serve(Client& client, const RejoinRoom& request) {
    if (!MayEnter(client)) return;
    HostedRoom* room = FindRoom(client, request.name);
    if (!room) return Refuse(client, Refusal::NoSuchRoom);

    // The player may have noticed the loss of their old connection before the relay did.
    if (const auto stale = room->Holder(request.ticket)) {
        // Forgetting the old connection as Lost turns its seat into a kept one, so the check below
        // lets its owner through even when the room is full.
        _outlet.Close(*stale, DisconnectCause::DisconnectByDisconnectMessage);
        Forget(_clients.at(*stale), Departure::Lost);
    }
    if (room->IsFull() && !room->KeepsSeatOf(request.ticket)) return Refuse(client, Refusal::RoomFull);
    // Redeem spends the ticket, so the refusal for a full room has to come before it. The ticket
    // stands in for the secret, which is not asked for here.
    const auto number = room->Redeem(request.ticket, _now);
    number ? Seat(client, *room, *number) : Refuse(client, Refusal::NoSeatKept);
}

void Relay::Serve(Client& client, const LeaveRoom& request) {
    if (!client.room) return Send(client, RequestRefused{});
    Unseat(client, request.mayReturn ? Departure::MayReturn : Departure::Final);
    Send(client, RoomLeft{});
}

// Takes the request types that have no overload of their own. The room is given the number that
// the relay stored, not one from the request.
template <class RoomRequest>
void Relay::Serve(Client& client, const RoomRequest& request) {
    if (!client.room || !client.room->Serve(client.number, request)) return Send(client, RequestRefused{});
    if constexpr (std::same_as<RoomRequest, SetProperties> || std::same_as<RoomRequest, SetOpen>) {
        NoteChange(*client.gameVersion, *client.room);
    }
}

HostedRoom* Relay::FindRoom(const Client& client, const std::string& name) {
    const auto found = _rooms.find({*client.gameVersion, name});
    return found == _rooms.end() ? nullptr : &found->second;
}

// Every entry gets a fresh random ticket, a return on an old one included. With the lobby cleared,
// a seated client receives no room lists. The change is noted after Admit, so that the listing is
// taken with the newcomer in.
void Relay::Seat(Client& client, HostedRoom& room, int number) {
    const Ticket ticket = std::uniform_int_distribution<Ticket>()(_entropy);
    client.lobby.reset();
    client.failedSearch.reset();
    client.room = &room;
    client.number = room.Admit(client.peer, client.nickname, ticket, number);
    NoteChange(*client.gameVersion, room);
}

// The pointer is cleared first, so a second call does nothing, as when a client leaves its room
// and then disconnects. A Lost client's seat stays in the room, which therefore does not become
// empty, and no list change is noted.
void Relay::Unseat(Client& client, Departure departure) {
    HostedRoom* room = std::exchange(client.room, nullptr);
    if (!room) return;
    if (departure == Departure::Lost) return room->KeepSeat(client.number, _now + _limits.keptSeatWindow);
    room->Remove(client.number, departure == Departure::MayReturn ? _now + _limits.returnWindow : _now);
    NoteChange(*client.gameVersion, *room);
    if (room->IsEmpty()) _emptied.insert({*client.gameVersion, room->Name()});
}

void Relay::ReleaseKeptSeats() {
    for (auto& [key, room] : _rooms) {
        if (!room.ReleaseKeptSeats(_now)) continue;
        NoteChange(key.first, room);
        // Erasing here would break the loop over _rooms, so the key waits for CloseEmptyRooms.
        if (room.IsEmpty()) _emptied.insert(key);
    }
    CloseEmptyRooms();
}

// Later changes to a room overwrite earlier ones, so one that closes and is made again between two
// ticks is published once, as present. The listing is a copy and outlives the room.
void Relay::NoteChange(const std::string& gameVersion, const HostedRoom& room) {
    if (room.HomeLobby().kind != LobbyKind::Listed) return;
    RoomInfo& change = _listChanges[{gameVersion, room.HomeLobby()}][room.Name()];
    change = room.Listing();
    change.isRemoved = room.IsEmpty();
}

void Relay::CloseEmptyRooms() {
    for (const RoomKey& key : std::exchange(_emptied, {})) {
        // The key is sure to be found: rooms are erased only here, and the set holds each key
        // once.
        const auto room = _rooms.find(key);
        if (!room->second.IsEmpty()) continue;
        // The room counts against the address that made it, whoever left last.
        if (--_roomsFrom[room->second.Maker()] == 0) _roomsFrom.erase(room->second.Maker());
        _rooms.erase(room);
    }
}

void Relay::PublishRoomLists() {
    for (const auto& [key, changes] : std::exchange(_listChanges, {})) {
        std::vector<RoomInfo> list;
        for (const auto& [name, room] : changes) list.push_back(room);
        for (const auto& [peer, client] : _clients) {
            if (client.lobby == key.second && client.gameVersion == key.first) SendRoomList(client, list);
        }
    }
}

void Relay::SendRoomList(const Client& client, const std::vector<RoomInfo>& rooms) {
    auto first = rooms.begin();
    do {  // An empty list is news too.
        // A long list is split into messages of at most kMaxListLength rooms; with no rooms, first
        // equals last and one empty list goes out.
        const auto last = first + std::min<std::ptrdiff_t>(rooms.end() - first, kMaxListLength);
        Send(client, RoomList{{first, last}});
        first = last;
    } while (first != rooms.end());
}

void Relay::Send(const Client& client, const Notice& notice) {
    _outlet.Send(client.peer, EncodeNotice(notice), Delivery::Reliable);
}

// The players are all the connected clients, including those in no room or yet to say hello.
Status Relay::CurrentStatus() const {
    return {.serverTime = _now, .players = static_cast<int>(_clients.size()), .rooms = static_cast<int>(_rooms.size())};
}

}  // namespace platform
