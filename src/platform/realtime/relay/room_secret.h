#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace platform {

/// A room's password. The right one lets a player in at once. A wrong one is answered only after a wait that doubles
/// with each miss from that machine and with each miss in the room, so that guessing is slow from one machine and
/// from many, and nobody who knows the password is held up by those who do not.
class RoomSecret {
public:
    RoomSecret(std::string secret, double firstWait) : _secret(std::move(secret)), _firstWait(firstWait) {}

    bool IsEmpty() const { return _secret.empty(); }
    bool Admits(const std::string& guess) const { return IsEmpty() || guess == _secret; }

    /// Counts a wrong guess, and returns when it may be answered.
    double Miss(std::uint32_t machine, double now) {
        if (_guessers.size() >= kMaxGuessers && !_guessers.contains(machine)) {
            _guessers.erase(std::ranges::min_element(_guessers, {}, [](const auto& g) { return g.second.lastMiss; }));
        }
        const double machineWait = _guessers[machine].Count(now, _firstWait);
        const double roomWait = _room.Count(now, _firstWait);
        return now + std::max(machineWait, roomWait);
    }

private:
    static constexpr std::size_t kMaxGuessers = 64;
    /// Seconds without a miss after which the waits start again from the first.
    static constexpr double kForgetAfter = 60;

    struct Misses {
        double wait = 0;
        double lastMiss = 0;

        /// The wait for this miss.
        double Count(double now, double firstWait) {
            if (now > lastMiss + kForgetAfter) wait = 0;
            lastMiss = now;
            wait = std::clamp(2 * wait, firstWait, 16 * firstWait);
            return wait;
        }
    };

    std::string _secret;
    double _firstWait;
    std::map<std::uint32_t, Misses> _guessers;
    Misses _room;
};

}  // namespace platform
