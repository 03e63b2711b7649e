#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Bounce(float t) {
    // Four parabolas, each a quarter as high as the next; the last is cut at its peak.
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - Square(x);
    if (x < 2) return 0.25f - Square(x - 1.5f);
    return x < 2.5f ? 0.0625f - Square(x - 2.25f) : 0.015625f - Square(x - 2.625f);
}

/// The "in" form of each family, in the order of Ease. The other two are its mirror images.
constexpr float (*kFamilies[])(float){
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
