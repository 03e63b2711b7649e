#pragma once

#include <span>

#include "engine/core/bounds.h"

namespace game {

/// Dents one mesh for one hit. Vertices near the impact are pushed along `normal` with a bell-shaped fall-off, and a
/// visible mesh is wrinkled a little further out. It touches nothing but its two buffers, so it runs on any thread.
struct CarDamageCalculation {
    std::span<const engine::Vec3> OriginalVerties;
    std::span<engine::Vec3> NewVerties;

    engine::Vec3 impactPoint;
    engine::Vec3 normal;
    float impactVelocity = 0;          ///< m/s, with the attacker's multipliers.
    float deformationStrength = 0.1f;  ///< Metres: the deepest push.
    float deformationDamageMultiplyer = 1;
    float noizeSize = 0.0105f;  ///< Metres.
    bool fromStayCollision = false;
    bool collider = false;  ///< A collision shape is not wrinkled.

    /// Writes every vertex, in parallel, and returns the damage total.
    float Run() const;
    /// Writes one vertex, and returns its part of the damage total.
    float Execute(size_t index) const;
    /// False when no vertex inside `bounds` can move.
    bool Reaches(const engine::Bounds& bounds) const;
    float ImpactRadius() const;

    static float Weight(engine::Vec3 controlVertex, engine::Vec3 originalVertex, float radius);
    static float PerlinNoise(float x, float y);
};

}  // namespace game
