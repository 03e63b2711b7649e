#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/realtime/wire/transport.h"

namespace platform::wire {

/// A client's connection to the relay. A thread keeps it alive while the game is busy loading or in the background.
class RelayLink {
public:
    struct Arrival {
        Bytes bytes;
        double at = 0;                          ///< `WallSeconds` when it came in.
        std::optional<DisconnectCause> ending;  ///< Set on the last arrival, which has no bytes.
    };

    /// Starts to connect; `greeting` is the first thing said. Gives up after `keepAlive` seconds without a `Take`.
    RelayLink(Address address, Bytes greeting, double timeout, double keepAlive);
    /// Waits a moment for the goodbye to get through.
    ~RelayLink();

    void Send(const Bytes& bytes, Delivery delivery);
    /// Says goodbye once all that was sent has arrived. Does not wait.
    void Close();
    void SetKeepAlive(double seconds) { _keepAlive = seconds; }

    /// Moves what has arrived to the end of `inbox`.
    void Take(std::deque<Arrival>& inbox);

private:
    void Run(const Address& address, const Bytes& greeting, double timeout);
    void Handle(const TransportEvent& event, const Bytes& greeting);
    void End(DisconnectCause cause);

    std::mutex _mutex;  ///< Guards everything down to `_keepAlive`.
    std::unique_ptr<Transport> _transport;
    PeerId _peer = 0;
    bool _opened = false;
    bool _ended = false;
    std::optional<double> _giveUpAt;
    double _lastTake = WallSeconds();
    std::deque<Arrival> _arrivals;
    std::atomic<double> _keepAlive;
    std::jthread _thread;
};

}  // namespace platform::wire
