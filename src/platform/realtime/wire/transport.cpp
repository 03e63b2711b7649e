#include "platform/realtime/wire/transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform::wire {
namespace {

constexpr std::size_t kChannels = 2;  // One for each `Delivery`, so that a resend never holds a stream record up.
constexpr std::size_t kMaxPacketBytes = 256 << 10;
constexpr std::size_t kMaxBacklogBytes = 4 << 20;  // A peer that lets this much pile up is not reading.
constexpr std::size_t kPacketOverheadBytes = 160;
constexpr int kMaxEventsPerPoll = 4096;
/// ENet doubles the wait before each resend of a reliable packet, and ends the connection once one wait outgrows the
/// timeout: at 20 % loss and 250 ms, four or five losses in a row of a packet or its acknowledgement did that while
/// most datagrams still arrived. With the wait held to this, only a silence as long as the timeout ends a connection.
constexpr enet_uint32 kLongestResendMs = 1000;

std::optional<ENetAddress> Resolve(const Address& address) {
    ENetAddress resolved{.host = ENET_HOST_ANY, .port = address.port};
    const char* const host = address.host.c_str();
    const bool found = enet_address_set_host_ip(&resolved, host) == 0 || enet_address_set_host(&resolved, host) == 0;
    return found ? std::optional(resolved) : std::nullopt;
}

void HoldResendWaits(ENetHost& host) {
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        ENetList& sent = peer.sentReliableCommands;
        for (ENetListIterator node = enet_list_begin(&sent); node != enet_list_end(&sent);
             node = enet_list_next(node)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
            command.roundTripTimeout = std::min(command.roundTripTimeout, kLongestResendMs);
        }
    }
}

DisconnectCause CauseFrom(enet_uint32 word) {
    return word <= static_cast<enet_uint32>(DisconnectCause::ApplicationQuit)
               ? static_cast<DisconnectCause>(word)
               : DisconnectCause::DisconnectByServerReasonUnknown;
}

/// A packet that counts towards `backlog` until it has been delivered or given up.
ENetPacket* MakePacket(const Bytes& bytes, Delivery delivery, std::size_t& backlog) {
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    backlog += bytes.size() + kPacketOverheadBytes;
    packet->userData = &backlog;
    packet->freeCallback = [](ENetPacket* freed) {
        *static_cast<std::size_t*>(freed->userData) -= freed->dataLength + kPacketOverheadBytes;
    };
    return packet;
}

}  // namespace

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<Address> Address::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Address address{.host = std::string(text.substr(0, colon))};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    return error == std::errc() && stop == end ? std::optional(address) : std::nullopt;
}

struct Transport::Socket {
    ~Socket() { enet_host_destroy(host); }

    void SetTimeout(ENetPeer* peer) const { enet_peer_timeout(peer, 0, timeoutMs, timeoutMs); }

    ENetHost* host = nullptr;
    enet_uint32 timeoutMs = 0;
    std::vector<std::size_t> backlogs;  ///< Bytes on their way, by peer.
};

std::unique_ptr<Transport> Transport::Open(const TransportOptions& options) {
    static const bool ready = enet_initialize() == 0;
    const auto local = options.listenOn ? Resolve(*options.listenOn) : std::nullopt;
    if (!ready || (options.listenOn && !local)) return nullptr;

    auto socket = std::make_unique<Socket>();
    socket->host = enet_host_create(local ? &*local : nullptr, options.maxPeers, kChannels, 0, 0);
    if (!socket->host) return nullptr;
    socket->host->maximumPacketSize = kMaxPacketBytes;
    socket->host->maximumWaitingData = kMaxPacketBytes;
    socket->timeoutMs = static_cast<enet_uint32>(options.timeout * 1000);
    socket->backlogs.resize(options.maxPeers);
    return std::unique_ptr<Transport>(new Transport(std::move(socket)));
}

Transport::Transport(std::unique_ptr<Socket> socket) : _socket(std::move(socket)) {}
Transport::~Transport() = default;

std::uint16_t Transport::Port() const { return _socket->host->address.port; }

std::optional<PeerId> Transport::Connect(const Address& address) {
    const auto remote = Resolve(address);
    ENetPeer* peer = remote ? enet_host_connect(_socket->host, &*remote, kChannels, 0) : nullptr;
    if (!peer) return std::nullopt;
    _socket->SetTimeout(peer);
    return peer->incomingPeerID;
}

void Transport::Send(PeerId peer, const Bytes& bytes, Delivery delivery) {
    ENetPeer* target = &_socket->host->peers[peer];
    std::size_t& backlog = _socket->backlogs[peer];
    if (backlog > kMaxBacklogBytes) {
        enet_peer_disconnect(target, static_cast<enet_uint32>(DisconnectCause::DisconnectByServerLogic));
        return;
    }
    ENetPacket* packet = MakePacket(bytes, delivery, backlog);
    if (enet_peer_send(target, static_cast<enet_uint8>(delivery), packet) != 0) enet_packet_destroy(packet);
}

void Transport::Close(PeerId peer, DisconnectCause cause) {
    enet_peer_disconnect_later(&_socket->host->peers[peer], static_cast<enet_uint32>(cause));
}

void Transport::CloseAll(DisconnectCause cause) {
    for (ENetPeer& peer : std::span(_socket->host->peers, _socket->host->peerCount)) {
        enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(cause));
    }
}

void Transport::Wait(std::chrono::milliseconds longest) const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(_socket->host->socket, &condition, static_cast<enet_uint32>(longest.count()));
}

void Transport::Poll(const std::function<void(const TransportEvent&)>& handle) {
    using enum TransportEvent::Kind;
    ENetEvent raw;
    for (int count = 0; count < kMaxEventsPerPoll && enet_host_service(_socket->host, &raw, 0) > 0; ++count) {
        const PeerId peer = raw.peer->incomingPeerID;
        if (raw.type == ENET_EVENT_TYPE_CONNECT) {
            _socket->SetTimeout(raw.peer);
            // Jitter alone must not drop stream records. Not before now: the handshake compares this value.
            raw.peer->packetThrottleDeceleration = 0;
            handle({.kind = Opened, .peer = peer, .machine = raw.peer->address.host});
        } else if (raw.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(raw.packet, enet_packet_destroy);
            handle({.kind = Received, .peer = peer, .bytes = {packet->data, packet->dataLength}});
        } else {
            handle({.kind = Closed, .peer = peer, .cause = CauseFrom(raw.data)});
        }
    }
    HoldResendWaits(*_socket->host);
}

void Transport::Flush() { enet_host_flush(_socket->host); }

}  // namespace platform::wire
