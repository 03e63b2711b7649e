#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace platform {

/// A room's password. A machine that guesses wrong waits longer each time; other machines are not held up.
class RoomSecret {
public:
    RoomSecret(std::string secret, double firstWait) : _secret(std::move(secret)), _firstWait(firstWait) {}

    bool IsEmpty() const { return _secret.empty(); }

    bool MustWait(std::uint32_t machine, double now) const {
        const auto found = _guessers.find(machine);
        return found != _guessers.end() && now < found->second.nextTry;
    }

    bool Try(const std::string& guess, std::uint32_t machine, double now) {
        if (IsEmpty() || guess == _secret) return true;
        if (_guessers.size() >= kMaxGuessers && !_guessers.contains(machine)) {
            _guessers.erase(std::ranges::min_element(_guessers, {}, [](const auto& g) { return g.second.nextTry; }));
        }
        Guesser& guesser = _guessers[machine];
        guesser.wait = std::clamp(2 * guesser.wait, _firstWait, 16 * _firstWait);
        guesser.nextTry = now + guesser.wait;
        return false;
    }

private:
    static constexpr std::size_t kMaxGuessers = 64;

    struct Guesser {
        double wait = 0;
        double nextTry = 0;
    };

    std::string _secret;
    double _firstWait;
    std::map<std::uint32_t, Guesser> _guessers;
};

}  // namespace platform
