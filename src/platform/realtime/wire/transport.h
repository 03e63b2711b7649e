#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/realtime/wire/messages.h"

namespace platform::wire {

/// Seconds on a steady clock. The network never follows game time.
double WallSeconds();

struct Address {
    std::string host;
    std::uint16_t port = 0;

    /// From "host:port".
    static std::optional<Address> Parse(std::string_view text);
};

/// Names a connection while it is open; the number is used again afterwards.
using PeerId = std::uint32_t;

enum class Delivery {
    Reliable,  ///< Once and in order.
    Latest,    ///< May be lost, and is dropped when a later one came first.
};

/// Where messages go out.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void Send(PeerId peer, const Bytes& bytes, Delivery delivery) = 0;
    /// Ends the connection once what was sent has arrived, and tells the other side why.
    virtual void Close(PeerId peer, DisconnectCause cause) = 0;
};

struct TransportEvent {
    enum class Kind { Opened, Received, Closed };

    Kind kind = Kind::Opened;
    PeerId peer = 0;
    std::uint32_t machine = 0;                      ///< The other side's IP address.
    std::span<const std::uint8_t> bytes;            ///< Received; valid during the call only.
    DisconnectCause cause = DisconnectCause::None;  ///< Closed; `None` when the other side just fell silent.
};

struct TransportOptions {
    std::optional<Address> listenOn;  ///< Port 0 takes any free one.
    int maxPeers = 1;
    double timeout = 10;  ///< Seconds without an answer after which a connection counts as lost.
};

/// Connections over one UDP socket. Not thread-safe, except for `Wait`.
class Transport final : public Outlet {
public:
    /// Null when the socket cannot be opened, as when the port is taken.
    static std::unique_ptr<Transport> Open(const TransportOptions& options);
    ~Transport() override;

    std::uint16_t Port() const;

    /// Nothing when the host's name is unknown. The answer is an `Opened` or a `Closed` event.
    std::optional<PeerId> Connect(const Address& address);
    void Send(PeerId peer, const Bytes& bytes, Delivery delivery) override;
    void Close(PeerId peer, DisconnectCause cause) override;
    /// Ends every connection at once, with one unconfirmed word to each.
    void CloseAll(DisconnectCause cause);

    /// Sleeps until a datagram arrives or the time is up.
    void Wait(std::chrono::milliseconds longest) const;
    /// Receives, resends and sends what is due.
    void Poll(const std::function<void(const TransportEvent&)>& handle);
    /// Sends what is queued now rather than at the next `Poll`.
    void Flush();

private:
    struct Socket;
    explicit Transport(std::unique_ptr<Socket> socket);

    std::unique_ptr<Socket> _socket;
};

}  // namespace platform::wire
