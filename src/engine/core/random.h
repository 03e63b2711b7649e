#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A seeded sequence that is the same on every machine. Generators of models and sounds, and effects that only run
/// while something is drawn, keep their own, so that they leave the game's dice alone.
class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint64_t Bits();
    /// From 0 up to, not including, 1.
    float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to, not including, `end`; `low` when there is no such number.
    int Int(int low, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t _state;
};

/// The game's one source of chance.
class Random {
public:
    static void Seed(uint64_t seed) { _stream = RandomStream{seed}; }

    static uint64_t Bits() { return _stream.Bits(); }
    static float Value() { return _stream.Value(); }
    static float Range(float low, float high) { return _stream.Range(low, high); }
    /// From `low` up to, not including, `end`.
    static int Int(int low, int end) { return _stream.Int(low, end); }
    static bool Chance(float probability) { return _stream.Chance(probability); }
    static Vec2 InsideUnitCircle() { return _stream.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return _stream.InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return _stream.OnUnitSphere(); }
    static Quat Rotation() { return _stream.Rotation(); }

    /// Throws when there is nothing to pick.
    template <typename List>
    static decltype(auto) Pick(List& items) {
        return items.at(Int(0, static_cast<int>(std::size(items))));
    }

    template <typename List>
    static void Shuffle(List& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Int(0, last + 1)]);
        }
    }

private:
    static inline RandomStream _stream;
};

}  // namespace engine
