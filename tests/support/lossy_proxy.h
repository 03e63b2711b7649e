#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/realtime/wire/transport.h"

namespace test {

/// A bad network on loopback: passes UDP datagrams between clients and one port, late, out of order, twice or not at
/// all, and nothing while it is cut.
class LossyProxy {
public:
    struct Faults {
        double loss = 0;        ///< Share of datagrams dropped, each way.
        double delay = 0;       ///< Seconds, each way.
        double jitter = 0;      ///< Up to this many seconds more, which lets datagrams overtake each other.
        double duplicates = 0;  ///< Share of datagrams that arrive twice, each way.
    };

    LossyProxy(std::uint16_t targetPort, Faults faults) : _target(Loopback(targetPort)), _faults(faults) {
        sockaddr_in local = Loopback(0);
        socklen_t size = sizeof local;
        bind(_front, reinterpret_cast<sockaddr*>(&local), size);
        getsockname(_front, reinterpret_cast<sockaddr*>(&local), &size);
        _port = ntohs(local.sin_port);
        _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }
    /// While cut, nothing gets through.
    void Cut(bool cut) { _cut = cut; }

private:
    struct Datagram {
        int socket;
        sockaddr_in to;
        std::string bytes;
    };

    static sockaddr_in Loopback(std::uint16_t port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    }
    static int OpenSocket() { return socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

    void Run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            poll(nullptr, 0, 1);
            Drain(_front, [&](const sockaddr_in& from) {
                const auto [back, isNew] = _backs.try_emplace(ntohs(from.sin_port));
                if (isNew) back->second = OpenSocket();
                return Datagram{back->second, _target, {}};
            });
            for (const auto& [port, back] : _backs) {
                Drain(back, [&](const sockaddr_in&) { return Datagram{_front, Loopback(port), {}}; });
            }
            while (!_underWay.empty() && _underWay.begin()->first <= platform::wire::WallSeconds()) {
                const Datagram due = _underWay.extract(_underWay.begin()).mapped();
                sendto(due.socket, due.bytes.data(), due.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&due.to),
                       sizeof due.to);
            }
        }
        close(_front);
        for (const auto& [port, back] : _backs) close(back);
    }

    void Drain(int socket, auto route) {
        char buffer[2048];
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        std::uniform_real_distribution<double> chance;
        ssize_t size = 0;
        while ((size = recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize)) > 0) {
            if (_cut || chance(_random) < _faults.loss) continue;
            Datagram datagram = route(from);
            datagram.bytes.assign(buffer, size);
            const int copies = chance(_random) < _faults.duplicates ? 2 : 1;
            for (int copy = 0; copy < copies; ++copy) {
                _underWay.emplace(platform::wire::WallSeconds() + _faults.delay + _faults.jitter * chance(_random),
                                  datagram);
            }
        }
    }

    const sockaddr_in _target;
    const Faults _faults;
    const int _front = OpenSocket();
    std::uint16_t _port = 0;
    std::atomic<bool> _cut = false;
    std::map<std::uint16_t, int> _backs;  ///< Our socket towards the target, by the client's port.
    std::multimap<double, Datagram> _underWay;
    std::mt19937 _random{1};
    std::jthread _thread;
};

}  // namespace test
