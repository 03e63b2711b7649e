/*
 * Picks an index with a chance in proportion to its weight: weights become running shares, and a
 * random value is looked up among them. Weights 1, 1, 2 give 0.25, 0.5, 1, and 0.3 picks index 1.
 */
#include "game/framework/core/random_utils.h"

#include <numeric>

namespace game {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
    std::vector<float> lookups(weights.size());
    std::partial_sum(weights.begin(), weights.end(), lookups.begin());
    const float total = lookups.empty() ? 0 : lookups.back();
    // Without a positive total every share is 1, which avoids dividing by zero.
    for (float& share : lookups) share = total > 0 ? share / total : 1;
    return lookups;
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
    if (lookups.size() < 2) return 0;
    // The last share is left out of the search, so a needle above all others yields the last index
    // and not one past it.
    return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
    return lookups.empty() ? -1 : BinarySearch(engine::Random::Value(), lookups);
}

}  // namespace game
