/*
 * Runs one connection on its own thread, which connects, polls and collects arrivals until the
 * link ends. The caller's `Send`, `Close` and `Take` share the transport and the arrivals with it
 * under `_mutex`. However the link ends, `End` queues one last arrival that carries the cause.
 */
#include "platform/realtime/wire/relay_link.h"

#include <algorithm>

namespace platform::wire {
namespace {

constexpr std::chrono::milliseconds kLongestSleep(10);
constexpr double kGoodbyeSeconds = 0.5;

}  // namespace

RelayLink::RelayLink(Address address, Bytes greeting, double timeout, double keepAlive)
    : _keepAlive(keepAlive), _thread(&RelayLink::Run, this, std::move(address), std::move(greeting), timeout) {}

// `_thread` is declared last and so destroyed first: it is joined while the mutex and the
// transport still exist.
RelayLink::~RelayLink() { Close(); }

void RelayLink::Send(const Bytes& bytes, Delivery delivery) {
    const std::scoped_lock lock(_mutex);
    // Whatever is sent before the connection opens or after it ends is dropped, not queued.
    if (!_opened || _ended) return;
    _transport->Send(_peer, bytes, delivery);
    _transport->Flush();
}

void RelayLink::Close() {
    const std::scoped_lock lock(_mutex);
    if (_giveUpAt || _ended) return;
    // A link closed at 100 s while open has until 100.5 s to finish. One that never opened gets 0,
    // which is already past, so the thread ends it on its next pass.
    _giveUpAt = _opened ? WallSeconds() + kGoodbyeSeconds : 0;
    if (_opened) _transport->Close(_peer, DisconnectCause::DisconnectByClientLogic);
}

void RelayLink::Take(std::deque<Arrival>& inbox) {
    const std::scoped_lock lock(_mutex);
    _lastTake = WallSeconds();
    std::ranges::move(_arrivals, std::back_inserter(inbox));
    _arrivals.clear();
}

void RelayLink::Run(const Address& address, const Bytes& greeting, double timeout) {
    auto transport = Transport::Open({.timeout = timeout});
    // This runs before the lock is taken, so a slow lookup does not block the caller's `Take` or
    // `Close`.
    const auto peer = transport ? transport->Connect(address) : std::nullopt;  // Looking a name up can take long.

    std::unique_lock lock(_mutex);
    if (!peer) return End(transport ? DisconnectCause::DnsExceptionOnConnect : DisconnectCause::ExceptionOnConnect);
    _transport = std::move(transport);
    _peer = *peer;

    while (!_ended) {
        _transport->Poll([&](const TransportEvent& event) { Handle(event, greeting); });
        const double now = WallSeconds();
        // Without a `Close`, the deadline moves with each `Take`: a last one at 100 s and a
        // keep-alive of 60 s give 160 s. Testing `_ended` first prevents a second ending after a
        // `Closed` event.
        if (!_ended && now > _giveUpAt.value_or(_lastTake + _keepAlive)) {
            _transport->CloseAll(DisconnectCause::DisconnectByClientLogic);
            End(DisconnectCause::ClientTimeout);
        }
        if (_ended) break;
        // The lock is released for the sleep so that the other methods can get in. The sleep is
        // short because a `Close` does not wake it.
        lock.unlock();
        _transport->Wait(kLongestSleep);
        lock.lock();
    }
}

// Called from `Poll` while `Run` holds the mutex, which is not recursive, so neither this nor
// `End` may lock it.
void RelayLink::Handle(const TransportEvent& event, const Bytes& greeting) {
    switch (event.kind) {
        case TransportEvent::Kind::Opened:
            _opened = true;
            _transport->Send(_peer, greeting, Delivery::Reliable);
            break;
        case TransportEvent::Kind::Received:
            _arrivals.push_back({.bytes = {event.bytes.begin(), event.bytes.end()}, .at = WallSeconds()});
            break;
        case TransportEvent::Kind::Closed:
            if (event.cause != DisconnectCause::None) return End(event.cause);
            // Without a stated cause, silence means a timeout once the link was open, and a failed
            // connection before that.
            return End(_opened ? DisconnectCause::ClientTimeout : DisconnectCause::ExceptionOnConnect);
    }
}

void RelayLink::End(DisconnectCause cause) {
    _ended = true;
    _arrivals.push_back({.ending = cause});
}

}  // namespace platform::wire
