#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/room.h"

namespace platform {

/// Comparisons of room properties joined by AND: `C0 = 'DeathMatch' AND Level >= 3`. A quoted value compares as text,
/// a bare one as a whole number. It looks like SQL but is only ever parsed: anything else is refused.
class MatchFilter {
public:
    static std::optional<MatchFilter> Parse(std::string_view text);

    /// A comparison with a property that the room lacks is false. An empty filter takes every room.
    bool Accepts(const RoomProperties& properties) const;

private:
    struct Comparison {
        std::string key;
        std::string sign;
        std::string text;
        std::optional<long long> number;

        bool Holds(const std::string& value) const;
    };

    static std::optional<Comparison> TakeComparison(std::string_view& rest);

    std::vector<Comparison> _comparisons;
};

}  // namespace platform
