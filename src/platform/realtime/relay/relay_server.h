#pragma once

#include <memory>
#include <stop_token>
#include <thread>

#include "platform/realtime/relay/relay_limits.h"
#include "platform/realtime/wire/transport.h"

namespace platform {

/// A relay on a socket, served by a thread of its own for as long as this object lives.
class RelayServer {
public:
    /// Null when the address cannot be listened on, as when another relay has it.
    static std::unique_ptr<RelayServer> Start(const wire::Address& address, const RelayLimits& limits = {});

    std::uint16_t Port() const { return _port; }

private:
    RelayServer(std::unique_ptr<wire::Transport> transport, const RelayLimits& limits);

    std::uint16_t _port;
    std::jthread _thread;
};

}  // namespace platform
