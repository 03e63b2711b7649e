/*
 * Runs one room on the relay: who sits in it, who is master, what it shares and what a late joiner
 * is sent. Each `Serve` checks a member's request, changes the room and passes it on through
 * `Tell`, returning false when the member lacks the right or the change cannot be made. A dropped
 * player's seat may be kept for a while, during which they stay listed but are sent nothing; a
 * removed one can return by ticket as an absentee. `Admit` handles both returns as well as
 * newcomers.
 */
#include "platform/realtime/relay/hosted_room.h"

#include <algorithm>

namespace platform {

using namespace wire;

namespace {

std::string SecretOf(const RoomOptions& options) {
    const auto found = options.properties.find(options.secretKey);
    return options.secretKey.empty() || found == options.properties.end() ? std::string() : found->second;
}

}  // namespace

// The cache holds a reference to `limits`, which must therefore outlive the room.
HostedRoom::HostedRoom(const std::string& name, const RoomOptions& options, Lobby lobby, std::uint32_t maker,
                       const RelayLimits& limits, Outlet& outlet)
    : _outlet(outlet),
      _lobby(std::move(lobby)),
      _maker(maker),
      _lobbyKeys(options.lobbyKeys),
      _secretKey(options.secretKey),
      _secret(SecretOf(options), limits.wrongSecretWait),
      _cache(limits) {
    _room.name = name;
    _room.maxPlayers = options.maxPlayers;
    _room.properties = options.properties;
    // The room's properties are sent to its members, so they carry a mask in place of the secret.
    if (!_secret.IsEmpty()) _room.properties[_secretKey] = kHiddenSecret;
}

RoomInfo HostedRoom::Listing() const {
    RoomInfo listing = _room;
    std::erase_if(listing.properties, [&](const auto& entry) { return !std::ranges::count(_lobbyKeys, entry.first); });
    return listing;
}

std::optional<Refusal> HostedRoom::Obstacle() const {
    // A room that has given out its last number takes nobody new, even with free places.
    if (!_room.isOpen || _lastNumber >= kLastPlayerNumber) return Refusal::RoomClosed;
    if (IsFull()) return Refusal::RoomFull;
    return std::nullopt;
}

// A kept seat is taken over in silence, since the others never saw its player leave. Any other
// positive number is a returning absentee, who is announced again, and 0 asks for a fresh number.
int HostedRoom::Admit(PeerId peer, const std::string& nickname, Ticket ticket, int number) {
    if (IsKept(number)) {
        _seats[number] = {.peer = peer, .ticket = ticket};
        _outlet.Send(peer, EncodeNotice(RoomJoined{_room, number, ticket, false}), Delivery::Reliable);
        for (const EventCache::Entry& entry : _cache.Entries()) _outlet.Send(peer, entry.notice, Delivery::Reliable);
        return number;
    }
    // Must be read before `_lastNumber` is raised below.
    const bool created = _lastNumber == 0;
    const RoomPlayer player{.number = number > 0 ? number : ++_lastNumber, .nickname = nickname};
    // Told before the seat exists, so the newcomer does not hear of their own arrival.
    Tell(PlayerEntered{player});

    if (IsEmpty()) _room.master = player.number;
    _seats[player.number] = {.peer = peer, .ticket = ticket};
    _room.players.insert(std::ranges::lower_bound(_room.players, player.number, {}, &RoomPlayer::number), player);
    ++_room.playerCount;

    // Must go out before the cached notices: a client ignores room notices until it has been told
    // that it is in.
    _outlet.Send(peer, EncodeNotice(RoomJoined{_room, player.number, ticket, created}), Delivery::Reliable);
    for (const EventCache::Entry& entry : _cache.Entries()) _outlet.Send(peer, entry.notice, Delivery::Reliable);
    return player.number;
}

void HostedRoom::Remove(int number, double mayReturnUntil) {
    // The ticket is copied before the seat that holds it is erased.
    _absentees.push_back({.ticket = _seats.at(number).ticket, .number = number, .until = mayReturnUntil});
    if (_absentees.size() > kMaxRoomPlayers) _absentees.pop_front();

    _seats.erase(number);
    std::erase_if(_room.players, [&](const RoomPlayer& player) { return player.number == number; });
    --_room.playerCount;
    _cache.ForgetSender(number);
    if (_room.master == number && !IsEmpty()) {
        // Someone present is preferred. If master 1 goes while seat 2 is kept and 3 is present, 3
        // becomes master; with only the kept seat 2 left, it is 2.
        const auto present = std::ranges::find_if(_seats, [](const auto& seat) { return !seat.second.keptUntil; });
        _room.master = present != _seats.end() ? present->first : _seats.begin()->first;
    }
    Tell(PlayerLeft{.number = number, .master = _room.master});
}

void HostedRoom::KeepSeat(int number, double until) {
    // Set before the search, so that the absent player is not found as their own successor. If
    // nobody is present, they remain master.
    _seats.at(number).keptUntil = until;
    const auto present = std::ranges::find_if(_seats, [](const auto& seat) { return !seat.second.keptUntil; });
    if (_room.master == number && present != _seats.end()) {
        _room.master = present->first;
        Tell(SetMaster{_room.master});
    }
}

bool HostedRoom::KeepsSeatOf(Ticket ticket) const {
    return std::ranges::any_of(_seats,
                               [&](const auto& seat) { return seat.second.ticket == ticket && seat.second.keptUntil; });
}

bool HostedRoom::ReleaseKeptSeats(double now) {
    // Collected first, because `Remove` erases from the map that the loop walks.
    std::vector<int> released;
    for (const auto& [number, seat] : _seats) {
        if (seat.keptUntil && now >= *seat.keptUntil) released.push_back(number);
    }
    // The right to return ends at `now`, so a released seat cannot be redeemed later.
    for (const int number : released) Remove(number, now);
    return !released.empty();
}

// The number must belong to a listed player, as the search result is used unchecked. The player
// renamed is not told, having already applied the change.
void HostedRoom::Rename(int number, const std::string& nickname) {
    RoomPlayer& player = *std::ranges::find(_room.players, number, &RoomPlayer::number);
    player.nickname = nickname;
    Tell(PlayerRenamed{player}, number);
}

std::optional<PeerId> HostedRoom::Holder(Ticket ticket) const {
    const auto seat = std::ranges::find_if(
        _seats, [&](const auto& entry) { return entry.second.ticket == ticket && !entry.second.keptUntil; });
    return seat == _seats.end() ? std::nullopt : std::optional(seat->second.peer);
}

// Gives the number to pass to `Admit`, or nothing when the ticket is unknown or its time is up:
// with a limit of 100, 99.9 is in time and 100 is too late. An absentee's ticket is used up here,
// while a kept seat stays until `Admit` takes it over.
std::optional<int> HostedRoom::Redeem(Ticket ticket, double now) {
    const auto kept = std::ranges::find_if(
        _seats, [&](const auto& entry) { return entry.second.ticket == ticket && entry.second.keptUntil; });
    if (kept != _seats.end()) return now < *kept->second.keptUntil ? std::optional(kept->first) : std::nullopt;
    const auto absentee = std::ranges::find(_absentees, ticket, &Absentee::ticket);
    if (absentee == _absentees.end() || now >= absentee->until) return std::nullopt;
    const int number = absentee->number;
    _absentees.erase(absentee);
    return number;
}

bool HostedRoom::Serve(int from, const SendEvent& request) {
    // Player numbers start at 1, so 0 excludes nobody.
    Bytes notice =
        Tell(RoomEvent{request.code, request.data, Stamp(from)}, request.receivers == Receivers::All ? 0 : from);
    if (request.caching == Caching::AddToRoomCache) {
        _cache.Add({.code = request.code, .sender = from, .notice = std::move(notice)});
    }
    return true;
}

bool HostedRoom::Serve(int from, const SetProperties& request) {
    if (from != _room.master) return false;
    SetProperties change = request;
    change.properties.erase(_secretKey);  // Members only know its mask, and may write that back.

    RoomProperties merged = change.properties;
    // Inserting skips keys already there, so the change wins: {b: 3} over {a: 1, b: 2} gives {a:
    // 1, b: 3}. The size is checked before anything is stored, so a refused change leaves the room
    // as it was.
    merged.insert(_room.properties.begin(), _room.properties.end());
    if (merged.size() > kMaxProperties) return false;
    _room.properties = std::move(merged);
    Tell(change);
    return true;
}

bool HostedRoom::Serve(int from, const SetOpen& request) {
    if (from != _room.master) return false;
    _room.isOpen = request.isOpen;
    // The master is told too, because the client shows the change only when this notice arrives.
    Tell(request);
    return true;
}

bool HostedRoom::Serve(int from, const SetMaster& request) {
    // A player whose seat is merely kept cannot become master by request.
    if (from != _room.master || !_seats.contains(request.number) || IsKept(request.number)) return false;
    _room.master = request.number;
    Tell(request);
    return true;
}

bool HostedRoom::Serve(int from, const SetScene& request) {
    if (from != _room.master) return false;
    _room.scene = request.scene;
    Tell(request, from);
    return true;
}

bool HostedRoom::Serve(int from, const RemoteCall& request) {
    Tell(Relayed<RemoteCall>{Stamp(from), request}, from);
    return true;
}

bool HostedRoom::Serve(int from, const StreamRecord& request) {
    if (!Stamp(from).Owns(request.viewId)) return false;
    // Not cached, so a late joiner gets the next record rather than an old one.
    Tell(Relayed<StreamRecord>{Stamp(from), request}, from, Delivery::Latest);
    return true;
}

bool HostedRoom::Serve(int from, const CreateObject& request) {
    // Each player creates only within their own block of ids: player 2 from 2 *
    // `kViewIdsPerPlayer` to just below 3 * `kViewIdsPerPlayer`.
    if (request.viewId / kViewIdsPerPlayer != from) return false;
    _cache.Add(
        {EventCache::kObjectCode, from, request.viewId, Tell(Relayed<CreateObject>{Stamp(from), request}, from)});
    return true;
}

// If the object's creation is still cached, dropping it is enough, since a late joiner then never
// sees the object.
bool HostedRoom::Serve(int from, const DestroyObject& request) {
    if (!Stamp(from).Owns(request.viewId)) return false;
    Bytes notice = Tell(Relayed<DestroyObject>{Stamp(from), request}, from);
    // An object that came with the level, or from an event, still appears for a late joiner, who must remove it too.
    if (!_cache.ForgetObject(request.viewId)) {
        _cache.Add({.code = EventCache::kObjectCode, .sender = from, .notice = std::move(notice)});
    }
    return true;
}

// Encodes once for all receivers and returns the bytes, so that the cache can replay exactly what
// was sent. Kept seats are skipped; their players get the room's present state when they return.
Bytes HostedRoom::Tell(const Notice& notice, int except, Delivery delivery) {
    Bytes bytes = EncodeNotice(notice);
    for (const auto& [number, seat] : _seats) {
        if (number != except && !seat.keptUntil) _outlet.Send(seat.peer, bytes, delivery);
    }
    return bytes;
}

}  // namespace platform
