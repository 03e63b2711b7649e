/*
 * Reads short filter texts into a list of comparisons and tests a room's properties against them.
 * Parse walks a view that the helpers shorten from the front, so what is left is what still has to
 * be read, and anything unexpected there makes the whole filter nullopt. Accepts then needs all
 * the comparisons to hold.
 */
#include "platform/realtime/relay/match_filter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

constexpr std::array<std::string_view, 7> kSigns{"=", "!=", "<>", "<", "<=", ">", ">="};

bool IsBlank(unsigned char c) { return c == ' '; }
bool IsSign(unsigned char c) { return c == '=' || c == '!' || c == '<' || c == '>'; }
// The minus belongs to words so that a bare -3 is taken as one token.
bool IsWord(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }

std::string_view TakeWhile(std::string_view& rest, bool (*belongs)(unsigned char)) {
    const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
    rest.remove_prefix(taken.size());
    return taken;
}

/// Takes the blanks after the token too.
std::string_view TakeToken(std::string_view& rest, bool (*belongs)(unsigned char)) {
    const std::string_view token = TakeWhile(rest, belongs);
    TakeWhile(rest, IsBlank);
    return token;
}

// The whole text must be used up and fit a long long: 12x, +5 and an empty text give nullopt.
std::optional<long long> ToNumber(std::string_view text) {
    long long number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<MatchFilter> MatchFilter::Parse(std::string_view text) {
    MatchFilter filter;
    TakeWhile(text, IsBlank);
    while (!text.empty()) {
        // AND must be in capitals, and one at the end is refused too, because TakeComparison then
        // finds no key.
        if (!filter._comparisons.empty() && TakeToken(text, IsWord) != "AND") return std::nullopt;
        auto comparison = TakeComparison(text);
        if (!comparison) return std::nullopt;
        filter._comparisons.push_back(std::move(*comparison));
    }
    return filter;
}

std::optional<MatchFilter::Comparison> MatchFilter::TakeComparison(std::string_view& rest) {
    Comparison comparison;
    comparison.key = TakeToken(rest, IsWord);
    comparison.sign = TakeToken(rest, IsSign);
    if (comparison.key.empty() || std::ranges::count(kSigns, comparison.sign) == 0) return std::nullopt;

    if (!rest.starts_with('\'')) {
        comparison.number = ToNumber(TakeToken(rest, IsWord));
        return comparison.number ? std::optional(comparison) : std::nullopt;
    }
    // A quote cannot be escaped: the text ends at the next one.
    const std::size_t closing = rest.find('\'', 1);
    if (closing == std::string_view::npos) return std::nullopt;
    comparison.text = rest.substr(1, closing - 1);
    rest.remove_prefix(closing + 1);
    TakeWhile(rest, IsBlank);
    return comparison;
}

bool MatchFilter::Comparison::Holds(const std::string& value) const {
    const auto valueAsNumber = ToNumber(value);
    // A property that is no number fails a numeric comparison, even with !=.
    if (number && !valueAsNumber) return false;
    // For a value of 5 and `Level >= 3` the order is greater and the sign contains '>', so it
    // holds. As text, 10 comes before 9.
    const auto order = number ? *valueAsNumber <=> *number : value <=> text;
    if (sign == "!=") return order != 0;
    // Every other sign spells out the orders that it accepts.
    return sign.find(order < 0 ? '<' : order > 0 ? '>' : '=') != std::string::npos;
}

bool MatchFilter::Accepts(const RoomProperties& properties) const {
    return std::ranges::all_of(_comparisons, [&](const Comparison& comparison) {
        const auto found = properties.find(comparison.key);
        return found != properties.end() && comparison.Holds(found->second);
    });
}

}  // namespace platform
