/*
 * The constructor sorts the keys and fills in missing slopes, so Evaluate can rely on both and
 * only has to find the span and blend its two ends.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Secant(const Curve::Key& a, const Curve::Key& b) {
    // Keys at the same time would divide by zero.
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and form a jump from the first to
    // the last.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    for (size_t i = 0; i < _keys.size(); ++i) {
        Key& key = _keys[i];
        if (!key.inSlope) key.inSlope = NaturalSlope(i);
        if (!key.outSlope) key.outSlope = key.inSlope;
    }
}

float Curve::NaturalSlope(size_t index) const {
    if (_keys.size() < 2) return 0;
    if (index == 0) return Secant(_keys[0], _keys[1]);
    const float before = Secant(_keys[index - 1], _keys[index]);
    if (index + 1 == _keys.size()) return before;
    // The harmonic mean of the two secants, and zero at a peak, keeps each span monotonic.
    const float after = Secant(_keys[index], _keys[index + 1]);
    // Secants 1 and 3 give 1.5, nearer the gentler one.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a time that is no number also ends here.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The checks above put `time` strictly inside the keys, so `next` has a neighbour before it
    // and `span` is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& a = next[-1];
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // Cubic Hermite interpolation.
    return u * u * ((1 + 2 * t) * a.value + t * span * *a.outSlope) +
           t * t * ((1 + 2 * u) * b.value - u * span * *b.inSlope);
}

}  // namespace engine
