/*
 * Tests the small tools that the rest of the game leans on: events, calls put off to the next
 * frame, coroutines, pausing, text helpers and weighted choice. Nothing that is timed happens
 * until a test runs frames, so each one sets up its callbacks, runs a span chosen to fall between
 * two due times and then counts the calls. Much of the state is static and outlives a single step,
 * so the order of the steps matters, above all in the table for the pause.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/do_smooth_instruction.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/core/random_utils.h"
#include "game/framework/core/utils.h"
#include "game/services/app_store/const_settings.h"
#include "platform/storage/settings.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;
using test::RunFrames;
using test::RunSeconds;

TEST(SafeEvent, LogsAndDropsAThrowingHandlerAndCallsTheRest) {
    const test::LogCapture log;
    SafeEvent<int> event;
    int sum = 0;
    event.Add([](int) { throw std::runtime_error{"boom"}; });
    event.Add([&](int value) { sum += value; });
    // The first call logs the exception and still adds 1. The second adds 2 and logs nothing,
    // since the throwing handler is gone.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(sum, 3);
    EXPECT_THAT(log.errors, ElementsAre("SafeEvent runtime_error - boom\n^^^"));
}

TEST(SafeEvent, InvokeAndClearKeepsOnlyTheHandlersAddedMeanwhile) {
    SafeEvent<> event;
    std::string calls;
    event.Add([&] {
        calls += 'a';
        event.Add([&] { calls += 'b'; });
    });
    // The first raise writes a and adds a new handler, the second runs that handler alone, and the
    // third finds the list empty.
    for (int raise = 0; raise < 3; ++raise) event.InvokeAndClear();
    EXPECT_EQ(calls, "ab");
}

TEST(NextFrameCall, RunsEachActionOnceInOrderWhateverTheOthersDo) {
    // Static, so that the lambdas need no capture; one with a capture could not become the plain
    // function pointer below.
    static std::string calls;
    // Both additions pass the same pointer, which is how the second is recognised as a repeat and
    // dropped.
    void (*const once)() = [] { calls += '1'; };
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::Add([] { throw std::runtime_error{"boom"}; });
    // An action added while the actions run waits for the next frame, so the 3 is missing from the
    // first check.
    NextFrameCall::Add([] { NextFrameCall::Add([] { calls += '3'; }); });
    // The temporary thread joins at the end of this statement, so the call is queued before any
    // frame runs.
    std::jthread{[] { MainThreadDispatcher::Enqueue([] { calls += '2'; }); }};
    RunFrames();
    EXPECT_EQ(calls, "12");
    RunFrames();
    EXPECT_EQ(calls, "123");
}

TEST(DoSmoothInstruction, YoyosAtConstantSpeedAndThenCompletes) {
    float value = 0;
    bool complete = false;
    CoroutineHandler::Start(DoSmoothInstruction{0, 10, 2, [&](float now) { value = now; }}
                                .SetLoop(3, true)
                                .OnComplete([&] { complete = true; })
                                .Run());
    // 10 units in 2 s are 5 a second. Three runs that turn round at each end go up until 2 s, down
    // until 4 s and up until 6 s, so the last check comes at 6.2 s.
    for (const float expected : {5, 10, 5, 0, 5}) {
        RunSeconds(1);
        EXPECT_NEAR(value, expected, 0.3f);
    }
    EXPECT_FALSE(complete);
    RunSeconds(1.2);
    EXPECT_TRUE(complete);
}

TEST(CoroutineHandler, RealTimeWaitsGoOnWhileTheGameStandsStill) {
    int real = 0;
    int game = 0;
    // The last argument picks the clock: true waits in real time, false in game time. The one
    // before it makes the wait repeat.
    CoroutineHandler::Start(CoroutineHandler::Wait(0.5f, [&] { ++real; }, true, true));
    CoroutineHandler::Start(CoroutineHandler::Wait(0.5f, [&] { ++game; }, true, false));
    Clock::SetTimeScale(0);
    RunSeconds(1.1);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(game, 0);
    Clock::SetTimeScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(real, 4) << "each repeat counts from the call before";
    EXPECT_EQ(game, 2);
}

TEST(CoroutineHandler, StopsTheRoutineItWasGivenOnEitherHost) {
    for (const bool onScene : {false, true}) {
        int stopped = 0;
        int other = 0;
        const Routine routine = CoroutineHandler::Wait(0.1f, [&] { ++stopped; }, true, false);
        CoroutineHandler::Start(routine, onScene);
        CoroutineHandler::Start(CoroutineHandler::Wait(0.1f, [&] { ++other; }, true, false), onScene);
        // Calls fall due at 0.1 and 0.2 s. After the stop, 0.55 s in all give the other routine
        // five.
        RunSeconds(0.25);
        EXPECT_EQ(stopped, 2);
        CoroutineHandler::Stop(routine);
        RunSeconds(0.3);
        EXPECT_EQ(stopped, 2) << "on the scene: " << onScene;
        EXPECT_EQ(other, 5) << "only that one stops";
        EXPECT_THROW(CoroutineHandler::Start(routine, onScene), std::logic_error) << "a routine runs only once";
        // The other routine is still running and refers to counters that are local to this pass of
        // the loop, so it has to be stopped before they go.
        CoroutineHandler::StopAllOnScene();
        CoroutineHandler::Instance()->StopAllRoutines();
    }
}

TEST(PauseManager, CodeOutranksTheBackgroundAndAnAdvertHidesIt) {
    // Each of these makes an action that is stored in the table and takes effect when its step
    // runs.
    const auto background = [](bool away) { return [=] { FrameLoop::SendPause(away); }; };
    const auto code = [](bool pause) { return [=] { PauseManager::SetPause(pause); }; };
    const auto advert = [](bool shown) { return [=] { AdsInterop::SetFullscreenAdVisible(shown); }; };
    // Each row builds on the state left by the rows before. A pause set by code survives a return
    // from the background, while code that lifts the pause also lifts one set by the background.
    // Going to the background while an advert is shown has no effect, and hiding the advert does
    // not make up for it.
    const struct {
        std::function<void()> happens;
        bool paused;
        int raises;
    } steps[]{
        {code(false), false, 0},      {background(true), true, 1}, {background(false), false, 1},
        {code(true), true, 1},        {background(true), true, 0}, {background(false), true, 0},
        {code(false), false, 1},      {background(true), true, 1}, {code(true), true, 0},
        {background(false), true, 0}, {code(false), false, 1},     {advert(true), false, 0},
        {background(true), false, 0}, {advert(false), false, 0},   {background(true), true, 1},
        {code(false), false, 1},
    };
    PauseManager::StaticAwake();
    int raises = 0;
    PauseManager::OnPause.Add([&](bool) { ++raises; });
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.happens();
        EXPECT_EQ(PauseManager::IsPaused(), step.paused);
        EXPECT_EQ(Clock::TimeScale(), step.paused ? 0 : 1);
        // The count starts again from 0 for each step, so a row states just its own raises.
        EXPECT_EQ(std::exchange(raises, 0), step.raises);
    }
}

TEST(PauseManager, HoldsTimeAndRealTimeTweensStill) {
    Tween::Install();
    TweenInit::InitDefault();
    // A listener that sets the time scale itself must not get time moving during a pause.
    PauseManager::OnPause.Add([](bool) { Clock::SetTimeScale(0.3f); });
    bool called = false;
    Tween::DelayedCall(ServiceContainer::gameObject(), 0.5f, [&] { called = true; });

    PauseManager::SetPause(true);
    // Twice the delay of the call, so it would have come by now if the pause did not hold it.
    RunSeconds(1);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(called);
    PauseManager::SetPause(false);
    RunSeconds(1);
    EXPECT_TRUE(called);
}

TEST(Utils, TextsVersionsAndStamps) {
    // Numeric entities are removed, not decoded, and one without an end is left as it is.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#x27;c&#"), "abc&#");
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The dots are dropped and the digits run together. A number too large for 32 bits gives 1.
    EXPECT_EQ(ConstSettings::GetVersionNumber("2.10.5"), 2105u);
    EXPECT_EQ(ConstSettings::GetVersionNumber("99999999999"), 1u);

    // With no stamp stored, the answer is the default passed as the last argument.
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true));
    Utils::SetCurrentTimeToPref("stamp");
    for (const auto [hours, passed] : {std::pair{"1", false}, {"25", true}}) {
        platform::Settings::Set("device.clock_offset_hours", hours);
        // The default is the opposite of what is expected, so a right answer must come from the
        // stamp. An hour is not enough and 25 hours are, which fits a span of one day.
        EXPECT_EQ(Utils::HasTimePassed("stamp", 1, !passed), passed);
    }
}

TEST(RandomChoice, FollowsWeightsAndDealsAListOutWhole) {
    const std::vector<float> weights{1, 1, 2};
    int heaviest = 0;
    for (int i = 0; i < 2000; ++i) heaviest += WeightedRandom::RandomW(weights) == 2;
    // Index 2 has 2 of the 4 parts of the weight, so about half of the 2000 draws. The margin is
    // more than four standard deviations.
    EXPECT_NEAR(heaviest, 1000, 100);
    EXPECT_EQ(WeightedRandom::BinarySearch(1.01f, WeightedRandom::CalcLookups(weights)), 2);

    RandomList<int> list{1, 2, 3};
    // Three draws from three items return each of them once, in any order.
    EXPECT_THAT((std::vector{list.Get(), list.Get(), list.Get()}), UnorderedElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace game
