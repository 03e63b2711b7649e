/*
 * Plays synthetic tones through the audio controller and judges the result by the recorded mix as
 * well as by the state of the handles. The fixture launches into an empty scene, adds two sounds
 * and starts recording; the tests then start sounds and let time run. Loudness advances the game
 * by itself, so each measurement uses up part of a sound that does not loop.
 */
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/audio/audio_controller.h"
#include "game/services/audio/vibration.h"
#include "platform/storage/preferences.h"
#include "tests/support/running_game.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

/// Has the sounds "a" and "b", steady tones of one second.
class AudioGroups : public RunningGame {
protected:
    void LaunchWithTones(std::vector<std::string> settings = {}) {
        Launch(std::move(settings));
        AwaitScene("Menu");
        GoTo("Empty");
        AudioController::Release(false);
        for (const char* name : {"a", "b"}) {
            LocalizationManager::AddSound(AudioClip::Synthesised(name, 1, kRate, Tone), false);
        }
        // Started last, so that nothing from the launch is in the recording.
        Audio::StartRecording();
    }

    /// The peak of the mixed output over the next so many seconds, their first tenth aside.
    static float Loudness(double seconds = 0.25) {
        RunSeconds(0.1);
        const size_t from = Audio::Recording().size();
        RunSeconds(seconds - 0.1);
        return std::ranges::max(Audio::Recording().subspan(from));
    }

private:
    static constexpr int kRate = 8000;

    static std::vector<float> Tone() {
        std::vector<float> samples(kRate);
        // Ten samples make one wave, which is 800 Hz at this rate. The highest sample is about
        // 0.476.
        for (int i = 0; i < kRate; ++i) samples[i] = 0.5f * std::sin(0.2f * kPi * i);
        return samples;
    }
};

TEST_F(AudioGroups, TheMixFollowsGroupVolumesMutesAndThePause) {
    LaunchWithTones();
    const PlayingSound voice = AudioController::PlayVoice("a", 1, true);
    // The voice at full volume is the yardstick for the ratios below.
    const float full = Loudness();
    ASSERT_GT(full, 0.1f);
    voice.Stop();

    const PlayingSound effect = AudioController::PlaySound("a", StreamGroup::FX, 1, true);
    AudioStreamContainer& effects = AudioController::GetGroup(StreamGroup::FX);
    effects.SetVolume(0.5f, false);
    // Effects play at 0.8 of the voice's level, so half the group volume gives 0.4 and the full
    // volume 0.8.
    EXPECT_NEAR(Loudness() / full, 0.4f, 0.02f);
    effects.SetVolume(1, 1, false);
    RunSeconds(1.2);
    EXPECT_NEAR(Loudness() / full, 0.8f, 0.02f);

    effect.Mute(true);
    effects.Mute(true, false);
    effects.Mute(false, false);
    EXPECT_LT(Loudness(), 0.001f) << "its own mute outlasts the group's";
    effect.Mute(false);

    PauseManager::SetPause(true);
    EXPECT_LT(Loudness(), 0.001f);
    AudioController::Play({"b"}).LikeVoice().IgnorePause(true).Start();
    EXPECT_NEAR(Loudness() / full, 1, 0.02f);
    // A paused sound is silent but not over, and its handle stays valid.
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(AudioGroups, ASequenceKeepsItsPausesAndRepeats) {
    LaunchWithTones();
    std::vector<std::string> calls;
    const PlayingSound sound = AudioController::Play({"a", "||0.5", "b", "||1"})
                                   .Loops(2)
                                   .OnComplete([&] { calls.emplace_back("complete"); })
                                   .OnStop([&] { calls.emplace_back("stop"); })
                                   .Start();
    // The name matches in either case. With true, a sound still waiting in the queue counts too;
    // with false, only the one being heard, which is "a" at the start.
    EXPECT_TRUE(AudioController::IsSoundPlaying("B", true));
    EXPECT_FALSE(AudioController::IsSoundPlaying("B", false));
    std::string heard;
    while (sound.IsPlaying() && heard.size() < 100) heard += Loudness() > 0.01f ? '#' : '.';
    EXPECT_THAT(heard, testing::MatchesRegex(R"((#{4,5}\.{1,2}#{4,5}\.{3,5}){2})"));
    EXPECT_THAT(calls, ElementsAre("stop", "complete"));

    const PlayingSound endless = AudioController::Play({"a", "b"}).Loop(true).Start();
    // Three and a half passes of two seconds, to show that the sequence keeps starting over.
    RunSeconds(7);
    EXPECT_EQ(endless.Loops(), -1);
    EXPECT_FALSE(sound.IsPlaying()) << "an old handle does not come back with its stream";
}

TEST_F(AudioGroups, MusicPlaysAloneAndOutlastsATransition) {
    LaunchWithTones();
    const PlayingSound first = AudioController::PlayMusic("a");
    // Asking for the music that is already playing does not restart it: the same handle comes back
    // with the new volume.
    EXPECT_EQ(AudioController::PlayMusic("a", 0.5f), first);
    EXPECT_EQ(first.Volume(), 0.5f);
    const PlayingSound second = AudioController::PlayMusic("b");
    EXPECT_FALSE(first.IsPlaying());

    const PlayingSound effect = AudioController::PlaySound("a", StreamGroup::FX, 1, true);
    GoTo("Empty");
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(AudioGroups, AFadeIsCutToTheTimeThatIsLeftAtThePitch) {
    LaunchWithTones();
    const PlayingSound sound = AudioController::Play({"a"}).Pitch(0.5f).StartTime(0.75f).Start();
    // A quarter of a second of the clip is left, and half the pitch stretches it to 0.5 seconds.
    EXPECT_NEAR(sound.TimeLeft(), 0.5f, 0.01f);
    // The fade asked for is longer than the sound, so it is cut to 0.5 seconds. Halfway through,
    // the volume is 0.5; an uncut fade would still be at 0.875.
    sound.Stop(2);
    RunSeconds(0.25);
    EXPECT_NEAR(sound.Volume(), 0.5f, 0.06f);
    RunSeconds(0.35);
    EXPECT_FALSE(sound.IsPlaying());
    // At pitch 0 the sound never advances, and the time left must not become infinite through a
    // division by zero.
    EXPECT_TRUE(std::isfinite(AudioController::Play({"a"}).Pitch(0).Start().TimeLeft()));
}

TEST_F(AudioGroups, ARequestThatCannotPlayStillCallsBack) {
    LaunchWithTones();
    std::string calls;
    AudioController::Play({"x", "y"}).OnStop([&] { calls += "s"; }).OnComplete([&] { calls += "c"; }).Start();
    EXPECT_THAT(log.errors.back(), HasSubstr("No sound was found for a queue!"));
    AudioController::Play({"a"}).Group(9).OnStop([&] { calls += "g"; }).Start();
    // Callbacks come in a later frame and not from within Start, so the caller has its handle
    // first.
    EXPECT_EQ(calls, "");

    auto& own = World::Create("Speaker").Add<AudioSource>();
    AudioController::Play({"a"}).OnStop([&] { calls += "o"; }).Start(own);
    // Destroying the source ends the sound from outside, and its stop callback must still come.
    DestroyNow(own.Object());
    RunFrames(2);
    EXPECT_EQ(calls, "csgo");
}

TEST_F(AudioGroups, AFailedPluginSwitchesVibrationOffForTheRun) {
    LaunchWithTones({kPhone, std::string{"device.missing_plugin="} + Vibration::native_android_class_name});
    EXPECT_TRUE(Vibration::IsEnabled());
    Vibration::Vibrate(20);
    // After the first failed attempt, switching vibration on again has no effect in this run, and
    // the second attempt logs no further error. The stored preference stays 1, so the player's
    // choice is not lost.
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(platform::Preferences::GetInt("vibroEnabled"), 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("class not found!")));
}

}  // namespace
}  // namespace test
