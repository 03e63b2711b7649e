/*
 * Represents a set of layers as the bits of one 32-bit number, and declares a static interface
 * that ties names to layer numbers. Every conversion from a layer number to a bit passes through
 * one range-checked shift, so building and testing sets share the same treatment of bad numbers.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;        ///< "Default"
inline constexpr int kIgnoreRaycastLayer = 2;  ///< "Ignore Raycast"
inline constexpr int kUiLayer = 5;             ///< "UI"

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= Bit(layer);
        return mask;
    }
    // Of({0, 2}) has the bits 101, so AllBut({0, 2}) is 0xFFFFFFFA.
    static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return {~Of(layers).bits}; }

    constexpr bool Has(int layer) const { return (bits & Bit(layer)) != 0; }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    // A number outside 0..31 gives no bit instead of an undefined shift: Of ignores it and Has is
    // false for it.
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0; }
};

/// The names of the layers.
class Layers {
public:
    static void SetName(int layer, std::string name);
    /// -1 when no layer has that name.
    static int Find(std::string_view name);
};

}  // namespace engine
