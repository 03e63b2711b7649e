/*
 * Pins down the conventions of the rotation functions, the shape of curves and the repeatability
 * of the parallel sum. Rotations are compared by distance or angle where rounding enters, and the
 * sum by exact equality.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/parallel.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Rotation, YawTurnsRightPitchLooksDownAndRollComesFirst) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Roll takes up to the left and yaw then takes left to forward. In the opposite order yaw
    // would leave up alone and the result would point left.
    EXPECT_LT(Distance(Euler(0, 90, 90) * kUp, kForward), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
}

TEST(Rotation, EulerAnglesAndLookRotationGiveTheRotationBack) {
    RandomStream dice;
    // At a pitch of 90 or -90 yaw and roll turn about the same axis, so many angles describe one
    // rotation. That is why the rotations are compared and not the angles.
    std::vector<Quat> rotations{Euler(90, 30, 0), Euler(-90, 200, 0), kNoRotation};
    for (int i = 0; i < 200; ++i) rotations.push_back(dice.Rotation());
    for (const Quat& rotation : rotations) {
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
}

TEST(Rotation, DegenerateInputGivesAValidOne) {
    EXPECT_EQ(Normalized(Quat{0, 0, 0, 0}), kNoRotation);
    EXPECT_EQ(LookRotation({}), kNoRotation);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    // Opposite directions fix no axis: any half turn square to them will do, so the test looks at
    // where the vector ends up.
    EXPECT_LT(Distance(FromToRotation(kRight, -kRight) * kRight, -kRight), 1e-5f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootingAndIsFlatOutside) {
    // The steep climb into two equal keys at 1 and 1.1 is where a smooth curve would swing above
    // 10.
    const Curve curve{{0, 0}, {1, 10}, {1.1f, 10}, {3, 2}};
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(9), 2);
    for (float time = 0; time < 3; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 10.0001f);
    // The line from (0, 0) to (2, 4) has slope 2, so 0.5 gives 1.
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
}

TEST(ParallelSum, CoversEveryIndexOnceAndAddsInOrder) {
    // Fractions that round make the float sum depend on the order of adding, so a changed order is
    // likely to show.
    const auto sumOf = [](int begin, int end) {
        float sum = 0;
        for (int i = begin; i < end; ++i) sum += 1.f / static_cast<float>(i + 1);
        return sum;
    };
    float expected = 0;
    // Adds block by block as the parallel sum must: 39 full blocks of 256 reach 9984 and the last
    // holds 16. One straight loop could round differently.
    for (int begin = 0; begin < 10'000; begin += 256) expected += sumOf(begin, std::min(begin + 256, 10'000));
    // Threads may finish in another order on each run, so it is repeated.
    for (int run = 0; run < 20; ++run) EXPECT_EQ(ParallelSum(10'000, 256, sumOf), expected);
    EXPECT_EQ(ParallelSum(0, 256, sumOf), 0);
}

}  // namespace
}  // namespace engine
