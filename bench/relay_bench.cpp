/*
 * Measures what crumple-relay costs and how late its records arrive while a thousand clients
 * stream through it. RelayProcess starts the relay and learns its address, Crowd connects to that
 * address and fills the rooms, and Stream then sends and listens by turns on one thread. Sender
 * and receiver share a process and so a clock, which is what lets a delay be a plain difference of
 * two readings.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "platform/realtime/wire/transport.h"

namespace {

using namespace engine;
using namespace platform;
using namespace platform::wire;

constexpr int kClients = 1000;
constexpr int kRoomSize = 4;
/// Each socket is another machine on loopback: the relay takes no more than 16 players from one address.
constexpr int kClientsPerSocket = 10;
constexpr double kRecordsPerSecond = 10;
constexpr double kSeconds = 10;

/// crumple-relay in a process of its own, so that its time and memory can be told from the clients'.
class RelayProcess {
public:
    RelayProcess() {
        // Port 0 lets the system pick a free port, so the real address is known only from the
        // relay's greeting.
        std::string program = ProgramFolder() / "crumple-relay", listen = "--listen=127.0.0.1:0";
        char* const arguments[]{program.data(), listen.data(), nullptr};
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        if (posix_spawn(&_id, program.c_str(), &actions, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the writing end closed, the read below returns 0 instead of
        // blocking forever if the relay exits without a word.
        close(output[1]);
        // The buffer is zeroed and the read leaves its last byte alone, so the text is always
        // terminated.
        char greeting[64]{};
        if (read(output[0], greeting, sizeof greeting - 1) > 0) {
            address = Address::Parse(Trim(Split(greeting, ' ').back())).value();
        }
        close(output[0]);
    }
    // Waiting after the signal reaps the child, so no zombie is left behind.
    ~RelayProcess() {
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    // The clock of a process counts the time of all its threads and can be read from outside it.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(_id, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    double PeakMebibytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", _id));
        double kibibytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmHWM:") status >> kibibytes;
        }
        return kibibytes / 1024;
    }

    Address address;

private:
    pid_t _id = 0;
};

/// Players that each stream what a car does. A record's delay is counted from its sending to its arrival, so it
/// includes the loopback and this loop.
class Crowd {
public:
    // A view id of 0 marks a client that has not joined yet. The constructor listens until none is
    // left, so streaming starts with everyone in a room.
    explicit Crowd(const Address& relay) : _viewIds(kClients) {
        for (int client = 0; client < kClients; ++client) {
            if (client % kClientsPerSocket == 0) {
                const Address machine{fmt::format("127.0.1.{}", 1 + client / kClientsPerSocket), 0};
                _sockets.push_back(Transport::Open({.listenOn = machine, .maxPeers = kClientsPerSocket}));
            }
            _sockets.back()->Connect(relay);
        }
        while (std::ranges::count(_viewIds, 0) > 0) Listen();
    }

    /// Returns the number of records sent.
    int Stream(double seconds) {
        const Payload car{Vec3(1), Vec3(2), Vec3(3), Quat(), 1.f, 0.f, 0.f, 0.f, false, true};
        const double start = WallSeconds();
        int sent = 0;
        // The extra 0.2 s sends nothing new, as the sending is capped at the given seconds; it
        // gathers records still on their way.
        for (double time = 0; time < seconds + 0.2; time = WallSeconds() - start) {
            // Sending catches up with the clock: 0.02 s in, 200 records are due, however long the
            // last Listen took. Clients take turns, so each sends once in 0.1 s.
            for (; sent < std::min(time, seconds) * kRecordsPerSecond * kClients; ++sent) {
                const int client = sent % kClients;
                Send(client, StreamRecord{_viewIds[client], WallSeconds(), car}, Delivery::Latest);
            }
            Listen();
        }
        return sent;
    }

    std::vector<double> delays;

private:
    void Send(int client, const Request& request, Delivery delivery = Delivery::Reliable) {
        _sockets[client / kClientsPerSocket]->Send(client % kClientsPerSocket, EncodeRequest(request), delivery);
    }

    void Listen() {
        for (int socket = 0; socket < std::ssize(_sockets); ++socket) {
            _sockets[socket]->Poll([&](const TransportEvent& event) {
                // This undoes the division in Send: peer 7 of socket 3 is client 37. It relies on
                // peers being numbered in the order of their Connect calls.
                Handle(socket * kClientsPerSocket + static_cast<int>(event.peer), event);
            });
        }
        // The pause keeps the loop from spinning, but a record that arrives during it waits, and
        // that wait counts in its delay.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    void Handle(int client, const TransportEvent& event) {
        if (event.kind == TransportEvent::Kind::Closed) throw std::runtime_error("the relay dropped a client");
        if (event.kind == TransportEvent::Kind::Opened) {
            Send(client, Hello{});
            // Four clients in a row name the same room: 0 to 3 ask for "0", and 996 to 999 for
            // "249".
            return Send(client, CreateRoom{std::to_string(client / kRoomSize), {.maxPlayers = kRoomSize}, true});
        }
        const Notice notice = DecodeNotice(event.bytes).value();
        if (const auto* joined = std::get_if<RoomJoined>(&notice))
            _viewIds[client] = joined->number * kViewIdsPerPlayer;
        if (const auto* record = std::get_if<Relayed<StreamRecord>>(&notice)) {
            delays.push_back(WallSeconds() - record->message.sentAt);
        }
    }

    std::vector<std::unique_ptr<Transport>> _sockets;
    std::vector<int> _viewIds;
};

void RelayWithAThousandStreamingPlayers(benchmark::State& state) {
    const RelayProcess relay;
    Crowd crowd(relay.address);
    // Read once the crowd has joined, so the cost of connecting is left out.
    const double cpuBefore = relay.CpuSeconds();
    double sent = 0;
    for (auto _ : state) sent += crowd.Stream(kSeconds);

    std::vector<double>& delays = crowd.delays;
    std::ranges::sort(delays);
    state.counters["relay_cores"] = (relay.CpuSeconds() - cpuBefore) / kSeconds;
    state.counters["relay_MiB"] = relay.PeakMebibytes();
    // A record should reach the three others in its room, so 100,000 sent and 300,000 received
    // give 1.
    state.counters["delivered"] = static_cast<double>(delays.size()) / (sent * (kRoomSize - 1));
    // The delays must be sorted for this. If nothing arrived, at() throws rather than reading past
    // the end.
    state.counters["median_ms"] = 1000 * delays.at(delays.size() / 2);
    state.counters["p99_ms"] = 1000 * delays.at(delays.size() * 99 / 100);
}

BENCHMARK(RelayWithAThousandStreamingPlayers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
