/*
 * Derives every kind of random value from one 64-bit state that each draw advances. The number and
 * order of draws therefore decide all later results.
 */
#include "engine/core/random.h"

namespace engine {

uint64_t RandomStream::Bits() {
    // SplitMix64: any seed, 0 included, gives a good sequence.
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomStream::Int(int low, int end) {
    // An empty range uses up no draw.
    if (end <= low) return low;
    // Widened first, because the distance between two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - low);
    return static_cast<int>(low + static_cast<int64_t>(Bits() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // The square root spreads points evenly by area: a value of 0.25 gives radius 0.5, the circle
    // holding a quarter of the area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quat RandomStream::Rotation() {
    const Quat aim = LookRotation(OnUnitSphere());
    return aim * AngleAxis(Range(0, 360), kForward);
}

}  // namespace engine
