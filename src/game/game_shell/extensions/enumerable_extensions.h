#pragma once

#include <algorithm>
#include <deque>
#include <ranges>
#include <vector>

#include "engine/core/random.h"
#include "game/framework/core/collection_utils.h"

namespace game {

namespace EnumerableExtensions {

/// The elements in a random order.
template <std::ranges::range Source>
auto Randomize(const Source& source) {
    std::vector<std::ranges::range_value_t<Source>> shuffled(std::begin(source), std::end(source));
    engine::Random::Shuffle(shuffled);
    return shuffled;
}

/// The same with `doLast` at the end, whether or not the source holds it.
template <std::ranges::range Source>
auto Randomize(const Source& source, const std::ranges::range_value_t<Source>& doLast) {
    auto shuffled = Randomize(source);
    std::erase(shuffled, doLast);
    shuffled.push_back(doLast);
    return shuffled;
}

/// The other elements in a random order and without repeats, followed by `doLast` as it stands.
template <std::ranges::range Source>
auto Randomize(const Source& source, const std::vector<std::ranges::range_value_t<Source>>& doLast) {
    std::vector<std::ranges::range_value_t<Source>> result;
    for (const auto& item : Randomize(source)) {
        if (std::ranges::count(doLast, item) + std::ranges::count(result, item) == 0) result.push_back(item);
    }
    result.insert(result.end(), doLast.begin(), doLast.end());
    return result;
}

template <std::ranges::range Source>
auto ToQueue(const Source& source) {
    return std::deque<std::ranges::range_value_t<Source>>(std::begin(source), std::end(source));
}

/// -1 when the item is not there.
template <std::ranges::range Source, typename T>
int GetIndex(const Source& source, const T& item) {
    const auto found = std::find(std::begin(source), std::end(source), item);
    return found == std::end(source) ? -1 : static_cast<int>(std::distance(std::begin(source), found));
}

}  // namespace EnumerableExtensions

namespace ArrayExtentions {

template <typename T>
std::vector<T> Add(std::vector<T> array, T item) {
    return Utils::CopyAndAddToEnd(std::move(array), std::move(item));
}

}  // namespace ArrayExtentions
}  // namespace game
