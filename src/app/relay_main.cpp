/*
 * Runs a relay server until it is told to stop. The options fill the address and the limits, the
 * stop signals are blocked, the server starts, and the main thread then sleeps in `sigwait`.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/realtime/relay/relay_server.h"

int main(int argc, char** argv) {
    // A loopback address, so without --listen other machines cannot connect.
    std::string listen = "127.0.0.1:47820";
    platform::RelayLimits limits;
    CLI::App options("Passes messages between the players of Crumple's online rooms.");
    options.add_option("--listen", listen, "HOST:PORT; host 0.0.0.0 serves the whole network, port 0 takes a free one")
        ->capture_default_str();
    options.add_option("--max-players", limits.clients)->check(CLI::Range(1, 4000))->capture_default_str();
    options.add_option("--max-rooms", limits.rooms)->check(CLI::PositiveNumber)->capture_default_str();
    options.add_option("--max-players-per-address", limits.clientsPerAddress, "Connections from one IP address")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--max-rooms-per-address", limits.roomsPerAddress, "Rooms made from one IP address")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--timeout", limits.timeout, "Seconds of silence after which a player is dropped")
        ->check(CLI::Range(0.1, 600.0))
        ->capture_default_str();
    // Returns from main for a bad argument and for --help.
    CLI11_PARSE(options, argc, argv);

    // Blocked before the relay's thread starts, so that they all come to `sigwait`.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto address = platform::wire::Address::Parse(listen);
    // Null for text that does not parse as well as for a failed start, so one message covers both.
    const auto server = address ? platform::RelayServer::Start(*address, limits) : nullptr;
    if (!server) {
        fmt::print(stderr, "Cannot listen on \"{}\": it must be HOST:PORT, on this machine and not in use.\n", listen);
        return 1;
    }
    // The port is asked of the server, because port 0 in the address leaves the choice to the
    // system.
    fmt::print("Listening on {}:{}\n", address->host, server->Port());
    // Output to a pipe is buffered, and a program that waits for this line would otherwise not see
    // it while `sigwait` blocks.
    std::fflush(stdout);

    int received = 0;
    // A stop signal that came during the start is still pending and is taken here at once.
    sigwait(&stopSignals, &received);
}
