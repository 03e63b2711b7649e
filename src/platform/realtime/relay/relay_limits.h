#pragma once

#include <cstddef>

namespace platform {

/// What one relay puts up with. Sizes of single messages are in wire/messages.h.
struct RelayLimits {
    int clients = 2000;  ///< At most 4000.
    int rooms = 1000;
    /// From one IP address, so that one machine cannot take every seat or every room. Players behind one router share
    /// an address.
    int clientsPerAddress = 16;
    int roomsPerAddress = 8;
    std::size_t cachedEvents = 400;  ///< In one room.
    std::size_t cachedBytes = 64 << 10;

    /// A request costs 1, and 1 more for every 128 bytes; one that searches the rooms costs `searchCost`. A client that
    /// spends faster than it earns, for longer than its savings last, is disconnected.
    double creditPerSecond = 1000;
    double creditSavings = 5000;
    double searchCost = 100;

    double timeout = 10;       ///< Seconds of silence, or without a greeting, that end a connection.
    double returnWindow = 60;  ///< Seconds in which a player who left may rejoin.
    /// Seconds that the seat of a player whose connection was lost waits for them, hidden from the others.
    double keptSeatWindow = 30;
    /// Seconds before a wrong password is answered. It doubles, up to 16 times this, with each miss from that address
    /// and with each miss in that room; the right password is let in at once.
    double wrongSecretWait = 0.5;
};

}  // namespace platform
