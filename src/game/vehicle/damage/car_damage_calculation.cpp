/*
 * Moves the vertices around a contact point and sums the damage those moves stand for. `Run`
 * splits the indices among workers; `Execute` reads one original vertex, dents it, wrinkles it and
 * stores it under the same index, so no two workers write the same slot. `NewVerties` must be at
 * least as long as `OriginalVerties`. `ImpactRadius` feeds both `Execute` and `Reaches`, which
 * keeps the early rejection in step with the vertices that can move.
 */
#include "game/vehicle/damage/car_damage_calculation.h"

#include "engine/core/parallel.h"

namespace game {
namespace {

using namespace engine;

/// Vertices a worker takes at a time. Batches of 256 dent a car no sooner than batches of 8192, and spend three to four
/// times the processor time waking workers for them.
constexpr int kBatchSize = 8192;
constexpr float kWrinkleReach = 3;  ///< In impact radii.

// clang-format off
constexpr uint8_t Perm[256] = {
    151, 160, 137,  91,  90,  15, 131,  13, 201,  95,  96,  53, 194, 233,   7, 225,
    140,  36, 103,  30,  69, 142,   8,  99,  37, 240,  21,  10,  23, 190,   6, 148,
    247, 120, 234,  75,   0,  26, 197,  62,  94, 252, 219, 203, 117,  35,  11,  32,
     57, 177,  33,  88, 237, 149,  56,  87, 174,  20, 125, 136, 171, 168,  68, 175,
     74, 165,  71, 134, 139,  48,  27, 166,  77, 146, 158, 231,  83, 111, 229, 122,
     60, 211, 133, 230, 220, 105,  92,  41,  55,  46, 245,  40, 244, 102, 143,  54,
     65,  25,  63, 161,   1, 216,  80,  73, 209,  76, 132, 187, 208,  89,  18, 169,
    200, 196, 135, 130, 116, 188, 159,  86, 164, 100, 109, 198, 173, 186,   3,  64,
     52, 217, 226, 250, 124, 123,   5, 202,  38, 147, 118, 126, 255,  82,  85, 212,
    207, 206,  59, 227,  47,  16,  58,  17, 182, 189,  28,  42, 223, 183, 170, 213,
    119, 248, 152,   2,  44, 154, 163,  70, 221, 153, 101, 155, 167,  43, 172,   9,
    129,  22,  39, 253,  19,  98, 108, 110,  79, 113, 224, 232, 178, 185, 112, 104,
    218, 246,  97, 228, 251,  34, 242, 193, 238, 210, 144,  12, 191, 179, 162, 241,
     81,  51, 145, 235, 249,  14, 239, 107,  49, 192, 214,  31, 181, 199, 106, 157,
    184,  84, 204, 176, 115, 121,  50,  45, 127,   4, 150, 254, 138, 236, 205,  93,
    222, 114,  67,  29,  24,  72, 243, 141, 128, 195,  78,  66, 215,  61, 156, 180,
};
// clang-format on

int P(int x) { return Perm[x & 255]; }

// Slope and curvature are 0 at t = 0 and t = 1, so neighbouring noise cells join without a crease.
float Fade(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

float Grad(int hash, float x, float y) {
    const int corner = hash & 3;
    return (corner == 0 ? x : -x) + (corner == 3 ? -y : y);
}

}  // namespace

float CarDamageCalculation::Run() const {
    return ParallelSum(static_cast<int>(OriginalVerties.size()), kBatchSize, [this](int begin, int end) {
        float damage = 0;
        for (int i = begin; i < end; ++i) damage += Execute(i);
        return damage;
    });
}

float CarDamageCalculation::Execute(size_t index) const {
    const float radius = ImpactRadius();
    Vec3 position = OriginalVerties[index];
    float damage = 0;
    if (LengthSquared(position - impactPoint) < Square(radius)) {
        const float weight = Weight(impactPoint, position, radius);
        // Slow hits stay below the limit: at 0.5 m/s the radius is 0.1, so the push is at most
        // 0.05.
        const Vec3 push = normal * std::min(deformationStrength, radius * impactVelocity) * weight;
        position += push;
        // `push` already carries the weight, so damage falls with the square of it.
        damage = deformationDamageMultiplyer * Length(push) * weight * 30;
    }
    // Measured from the dented position. Wrinkles add nothing to the damage.
    if (const float weight = collider ? 0 : Weight(impactPoint, position, kWrinkleReach * radius); weight > 0) {
        position += PerlinNoise(position.x * 5, position.z * 5) * noizeSize * weight;
    }
    NewVerties[index] = position;
    return damage;
}

bool CarDamageCalculation::Reaches(const Bounds& bounds) const {
    return Distance(bounds.ClosestPoint(impactPoint), impactPoint) <= ImpactRadius() * (collider ? 1 : kWrinkleReach);
}

float CarDamageCalculation::ImpactRadius() const {
    const float widest = fromStayCollision ? 5 : 1;
    const float radius = impactVelocity / 16;
    return radius <= widest ? std::max(radius, 0.1f) : widest;  // This way round, no number gives the widest.
}

// Falls from 1 at the centre to about 0.61 at the radius, then drops straight to 0.
float CarDamageCalculation::Weight(Vec3 controlVertex, Vec3 originalVertex, float radius) {
    const float reach = LengthSquared(originalVertex - controlVertex) / Square(radius);
    return reach > 1 ? 0 : std::exp(-reach / 2);
}

float CarDamageCalculation::PerlinNoise(float x, float y) {
    // Written as a negation so that NaN fails it too; the limit keeps both floors within an int.
    if (!(std::abs(x) + std::abs(y) < 1e9f)) return 0;
    const int column = FloorToInt(x), row = FloorToInt(y);
    // `P` keeps the low 8 bits, so negative cells work and the pattern repeats every 256 cells.
    const int a = P(column) + row, b = P(column + 1) + row;
    x -= static_cast<float>(column);
    y -= static_cast<float>(row);
    const float near = LerpUnclamped(Grad(P(a), x, y), Grad(P(b), x - 1, y), Fade(x));
    const float far = LerpUnclamped(Grad(P(a + 1), x, y - 1), Grad(P(b + 1), x - 1, y - 1), Fade(x));
    return LerpUnclamped(near, far, Fade(y));
}

}  // namespace game
