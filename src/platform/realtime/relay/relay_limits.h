#pragma once

#include <cstddef>

namespace platform {

/// What one relay puts up with. Sizes of single messages are in wire/messages.h.
struct RelayLimits {
    int clients = 2000;  ///< At most 4000.
    int rooms = 1000;
    std::size_t cachedEvents = 400;  ///< In one room.
    std::size_t cachedBytes = 64 << 10;

    /// A request costs 1, and 1 more for every 128 bytes; one that searches the rooms costs `searchCost`. A client that
    /// spends faster than it earns, for longer than its savings last, is disconnected.
    double creditPerSecond = 1000;
    double creditSavings = 5000;
    double searchCost = 100;

    double timeout = 10;           ///< Seconds of silence, or without a greeting, that end a connection.
    double returnWindow = 60;      ///< Seconds in which a player who dropped out may rejoin.
    double wrongSecretWait = 0.5;  ///< Seconds before the next try from that machine; doubles, up to 16 times this.
};

}  // namespace platform
