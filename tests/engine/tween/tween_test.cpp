/*
 * Runs tweens through simulated time, then compares the object's height and the number of
 * completions with what the timing predicts. The fixture installs the tween system before it
 * creates the object. Its one counting callback is handed to several tweens at once, so a test
 * learns how many finished, not which.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

using test::RunSeconds;

class Tweens : public testing::Test {
protected:
    Tweens() { Tween::Install(); }

    SceneObject& object = World::Create("Object");
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, AYoyoGoesThereAndBackAndCompletesOnce) {
    Tween::MoveY(object, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopMode::Yoyo).OnComplete(count);
    // Samples fall every half second: the delay ends at 0.5 s, the way up takes until 1.5 s and
    // the way back until 2.5 s. The delay is not repeated for the second loop.
    for (const float height : {0, 5, 10, 5, 0, 0}) {
        RunSeconds(0.5);
        EXPECT_NEAR(object.Position().y, height, 0.01f);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EachStepOfASequenceBeginsWhereTheLastEnded) {
    Tween::Sequence(object, {Tween::MoveY(object, 4, 1), Tween::DelayedCall(object, 1, count),
                             Tween::MoveY(object, 8, 1).SetEase(Ease::Linear)})
        .OnComplete(count);
    // At 2.5 s the third step is half done, and since it starts from 4, not 0, the height is 4 +
    // (8 - 4) / 2 = 6.
    RunSeconds(2.5);
    EXPECT_NEAR(object.Position().y, 6, 0.01f);
    EXPECT_EQ(completions, 1);
    RunSeconds(1);
    EXPECT_EQ(object.Position().y, 8);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, DoNotCompleteWhenKilledPausedFrozenOrOrphaned) {
    SceneObject& doomed = World::Create("Doomed");
    // Real time keeps running at a time scale of 0, so here it is the destruction of the object
    // that must prevent completion.
    Tween::Scale(doomed, Vec3{2}, 0.5f).SetRealTime().OnComplete(count);
    Tween::DelayedCall(object, 0.5f, count).Kill();
    const Tween paused = Tween::DelayedCall(object, 0.5f, count);
    paused.Pause();
    Tween::MoveY(object, 1, 0.5f).OnComplete(count);
    Destroy(doomed);
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(completions, 0);

    paused.Play();
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
