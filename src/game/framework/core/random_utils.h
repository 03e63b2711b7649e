#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/framework/core/enum_names.h"

namespace game {
namespace Utils {

inline bool RandomBool() { return engine::Random::Value() > 0.5f; }

/// The first index that `accepts` agrees to, going round from a random one; that one when it agrees to none.
template <typename List, typename Predicate>
int GetRandomIndex(const List& list, Predicate accepts) {
    const int count = static_cast<int>(std::size(list));
    if (count == 0) throw std::invalid_argument{"Get Random Element from empty list"};
    const int start = engine::Random::Int(0, count);
    for (int step = 0; step < count; ++step) {
        if (accepts(list[(start + step) % count])) return (start + step) % count;
    }
    return start;
}

template <typename List, typename Predicate>
auto GetRandomElement(const List& list, Predicate accepts) {
    return list[GetRandomIndex(list, accepts)];
}

template <typename List>
auto GetRandomElement(const List& list) {
    return GetRandomElement(list, [](const auto&) { return true; });
}

/// What `select` makes of a random child, passing over those it makes nothing of.
template <typename Selector>
auto GetRandomElement(const engine::SceneObject& container, Selector select) {
    const auto children = container.Children();
    if (children.empty()) return decltype(select(*children[0])){};
    return select(*GetRandomElement(children, [&](const auto& child) { return static_cast<bool>(select(*child)); }));
}

template <NamedEnum Enum>
Enum GetRandomEnum() {
    return GetRandomElement(NamesOf(Enum{})).value;
}

template <typename List>
void ShuffleThis(List& list) {
    engine::Random::Shuffle(list);
}

template <typename List>
List Shuffle(List list) {
    ShuffleThis(list);
    return list;
}

}  // namespace Utils

/// A list that hands out all its elements, in a random order, before it repeats any.
template <typename T>
class RandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return {};
        // One element more or fewer is no reason to shuffle again.
        if (std::abs(count - last_shuffled) >= 2) {
            Utils::ShuffleThis(*this);
            last_shuffled = count;
            _index = 0;
        }
        _index = (_index + 1) % count;
        return (*this)[_index];
    }
    void ForceShuffle() { last_shuffled = kNeverShuffled; }

private:
    static constexpr int kNeverShuffled = -3;

    int last_shuffled = kNeverShuffled;
    int _index = 0;
};

class WeightedRandom {
public:
    /// The running shares of the weights, ending with 1.
    static std::vector<float> CalcLookups(std::span<const float> weights);
    /// The first index whose share is not below `needle`, or else the last.
    static int BinarySearch(float needle, std::span<const float> lookups);
    /// -1 when there is nothing to choose from.
    static int PrecalculatedRandomW(std::span<const float> lookups);
    static int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

}  // namespace game
