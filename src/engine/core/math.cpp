/*
 * Implements the longer number, vector and rotation helpers as functions without state of their
 * own. Angle functions wrap through Repeat, and both forms of SmoothDamp share one template. The
 * caller keeps the velocity of SmoothDamp and passes it back at every step. Rotation builders
 * normalise their results and fall back to a defined rotation where a direction is missing.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

template <typename T>
T DampedStep(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The exact solution of x'' = -2 w x' - w^2 x over one step, with x the offset from the target.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + omega * offset) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5, omega is 2, decay 0.368,
    // and offset and drift are both -10. The velocity becomes 7.36 and the result 10 - 20 * 0.368
    // = 2.64.
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with a parallel axis would give zero, so a unit direction close to the x axis is
    // crossed with kUp instead.
    return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is relative, a millionth of the larger value. Near zero that makes it strict:
    // 0 and 1e-10 are not approximately equal.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // Floor rounds down, so negative values wrap as well: Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp catches rounding that would leave the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// PingPong(7, 5) is 5 - |7 - 5| = 3, on the way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. Exactly half a turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return DampedStep(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return DampedStep(current, target, velocity, smoothTime, deltaTime);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return LengthSquared(v) > Square(maxLength) ? v * (maxLength / Length(v)) : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float lengthSquared = LengthSquared(onto);
    // Dividing by the squared length means `onto` need not be a unit vector. For a near-zero one
    // the result is zero, so ProjectOnPlane returns its vector unchanged.
    return lengthSquared > 1e-15f ? onto * (Dot(v, onto) / lengthSquared) : Vec3{};
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 from, Vec3 to) {
    if (LengthSquared(from) * LengthSquared(to) < 1e-30f) return 0;
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = std::hypot(forward.x, forward.z);
    // Negated because a positive pitch looks down. `level` is never negative, so the pitch stays
    // within a quarter turn either way.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const auto wrap = [](float angle) {
        // Rounding noise just below zero becomes about 0 and not almost 360.
        return angle < -1e-6f ? angle * kRadToDeg + 360 : std::abs(angle) * kRadToDeg;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    const Vec3 x = Normalized(Cross(up, z));
    // With `up` parallel to the view or zero, no sideways axis exists, so the shortest turn
    // decides the roll.
    if (x == Vec3{}) return FromToRotation(kForward, z);
    return Normalized(glm::quat_cast(glm::mat3{x, Cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite directions the formula below shrinks to nothing, and any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // This is the half-angle quaternion before scaling. For a right angle both parts have length
    // 1, which normalises to 0.707 each, the sine and cosine of 45 degrees. A zero input gives the
    // identity.
    return Normalized(Quat{1 + cosine, Cross(a, b)});
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return std::isfinite(length) && length > 1e-6f ? rotation / length : kNoRotation;
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
    // most 180 degrees.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product flips the target's sign, so the blend takes the shorter way.
    return Normalized(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace engine
