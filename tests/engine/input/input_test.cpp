/*
 * Feeds raw touches, pad values and keys in through InputFeed, runs frames, and reads back what
 * Input reports. Fed values are read after a frame has run.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "tests/support/frames.h"

namespace engine {
namespace {

using test::RunFrames;

TEST(Input, ATapWithinOneFrameIsSeenBeginningAndEnding) {
    Input::Install();
    InputFeed::BeginTouch(3, {10, 20});
    InputFeed::EndTouch(3, {12, 20});
    // Both events arrive before the first frame, yet must be spread over two, or the tap's
    // beginning would be lost.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, AnAxisFollowsKeysAndTheStickOutsideItsDeadZone) {
    Input::Install();
    Input::BindAxis("Steer", {.negative = {Key::Left}, .positive = {Key::Right}, .padPositive = PadAxis::LeftX});
    // A stick at 0.1 either way lies in the dead zone and gives exactly 0.
    for (const auto [stick, axis] : {std::pair{0.1f, 0.f}, {1.f, 1.f}, {-0.1f, 0.f}}) {
        InputFeed::SetPad(PadAxis::LeftX, stick);
        RunFrames();
        EXPECT_EQ(Input::Axis("Steer"), axis);
    }
    // The stick still rests at -0.1, so the full -1 comes from the key.
    InputFeed::SetKey(*KeyNamed("left"), true);
    RunFrames();
    EXPECT_EQ(Input::Axis("Steer"), -1);

    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_EQ(Input::Axis("Steer"), 0);
}

}  // namespace
}  // namespace engine
