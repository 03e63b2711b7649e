#include "platform/realtime/relay/relay_server.h"

#include "platform/realtime/relay/relay.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Connections beyond the limit, so that a full relay can still say that it is full.
constexpr int kSparePeers = 32;

/// A round visits every connection, however little has arrived; so a busy relay lets datagrams gather this long.
constexpr auto kShortestRound = 2ms;
constexpr auto kLongestRound = 20ms;

void Run(std::stop_token stop, std::unique_ptr<wire::Transport> transport, RelayLimits limits) {
    Relay relay(*transport, limits);
    const double start = wire::WallSeconds();
    while (!stop.stop_requested()) {
        transport->Wait(kLongestRound);
        const auto nextRound = std::chrono::steady_clock::now() + kShortestRound;
        const double now = wire::WallSeconds() - start;
        relay.Tick(now);
        transport->Poll([&](const wire::TransportEvent& event) { relay.Handle(event, now); });
        std::this_thread::sleep_until(nextRound);
    }
    transport->CloseAll(DisconnectCause::DisconnectByServerLogic);
}

}  // namespace

std::unique_ptr<RelayServer> RelayServer::Start(const wire::Address& address, const RelayLimits& limits) {
    auto transport = wire::Transport::Open(
        {.listenOn = address, .maxPeers = limits.clients + kSparePeers, .timeout = limits.timeout});
    return std::unique_ptr<RelayServer>(transport ? new RelayServer(std::move(transport), limits) : nullptr);
}

RelayServer::RelayServer(std::unique_ptr<wire::Transport> transport, const RelayLimits& limits)
    : _port(transport->Port()), _thread(Run, std::move(transport), limits) {}

}  // namespace platform
