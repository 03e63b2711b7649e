/*
 * Drives the audio system through simulated time and judges it by playback positions, by the
 * recorded mix and by what the Hear helper measures. Tone makes a sine clip of known pitch and
 * Playing starts one on a new source. Tests install the audio before playing, and those that
 * examine the mix start a recording before the stretch they measure.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "tests/support/listening.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace engine;
using namespace test;

// The samples are made by a callback that captures its values by copy, so it can run after this
// function has returned. One second gives 44100 samples with an amplitude of 0.5.
Clip Tone(float hertz, float seconds = 1) {
    return AudioClip::Synthesised("tone", seconds, 44100, [=] {
        std::vector<float> samples(static_cast<size_t>(seconds * 44100));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * kPi * hertz * i / 44100);
        return samples;
    });
}

// Installs the audio first and sets the clip before playing. The returned source belongs to the
// world, not to the caller.
AudioSource& Playing(Clip clip, Vec3 position = {}) {
    Audio::Install();
    auto& source = World::Create("source", position).Add<AudioSource>();
    source.clip = std::move(clip);
    source.Play();
    return source;
}

TEST(Audio, WithoutAnOutputSoundsEndOnTimeAndAreNeverSynthesised) {
    // The callback fails the test if it runs at all: with no output, playback time must advance
    // without the samples being made.
    AudioSource& source = Playing(AudioClip::Synthesised("idle", 1, 44100, [] {
        ADD_FAILURE() << "nobody listens";
        return std::vector<float>{};
    }));
    // At double pitch, 0.25 seconds of real time move 0.5 seconds through the clip.
    source.pitch = 2;
    RunSeconds(0.25);
    EXPECT_NEAR(source.Time(), 0.5f, 0.001f);

    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    // The source itself has been resumed, so from here it is the global pause alone that holds it
    // at 0.5.
    Audio::paused = true;
    RunSeconds(1);
    EXPECT_NEAR(source.Time(), 0.5f, 0.001f);

    // Half a second of clip remains, which is 0.25 seconds at double pitch: still playing after
    // 0.2, over after 0.3, with the time back at 0.
    source.ignoreListenerPause = true;
    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST(Audio, PositiveXIsHeardOnTheRightUntilTheListenerTurnsRound) {
    AudioSource& source = Playing(Tone(440), {10, 0, 0});
    source.range = 4;
    // Three half-second measurements outlast the one-second tone, so it has to loop.
    source.loop = true;
    SceneObject& ears = World::Create("ears");
    ears.Add<AudioListener>();
    Audio::StartRecording();

    const Heard facingAhead = Hear(0.5);
    EXPECT_GT(facingAhead.right, facingAhead.left * 2);
    ears.SetEulerAngles({0, 180, 0});
    const Heard facingBack = Hear(0.5);
    EXPECT_GT(facingBack.left, facingBack.right * 2);
    // The distance grows from 10 to 40 while the heading stays the same, so the drop in loudness
    // is due to distance.
    ears.SetPosition({-30, 0, 0});
    EXPECT_LT(Hear(0.5).Loudness(), facingBack.Loudness() / 2);
}

TEST(Audio, ParametersSteerAnEventAndTheBusSilencesIt) {
    Audio::Install();
    Audio::StartRecording();
    // The loop takes its volume and pitch from the first parameter and is silent while that is 0.
    // The shot is tied to the second, so the two can be heard apart.
    auto& emitter = World::Create("engine").Add<SoundEmitter>(std::make_shared<SoundEvent>(SoundEvent{
        .parameters = {"Pitch", "Bang"},
        .loops = {{Tone(200), [](const SoundParameters& p) { return SoundLevel{p[0] > 0 ? 1.f : 0.f, p[0]}; }}},
        .shots = {{{Tone(1000, 0.5f)}, 1, "Bang", 1, 1}},
    }));
    EXPECT_EQ(emitter.FindParameter("Missing"), 0);
    emitter.Play();
    // Pitch is still unset, so the 1000 Hz shot is heard alone. It lasts 0.5 seconds and is over
    // before the silence is measured from 0.6.
    emitter.SetParameter(emitter.FindParameter("Bang"), 1);
    EXPECT_NEAR(Hear(0.4).hertz, 1000, 20);
    RunSeconds(0.2);
    EXPECT_LT(Hear(0.2).Loudness(), 0.001f);

    for (const float pitch : {1.f, 2.5f}) {
        emitter.SetParameter(emitter.FindParameter("Pitch"), pitch);
        // The loop's tone is 200 Hz, so a pitch of 2.5 must be heard as 500 Hz.
        EXPECT_NEAR(Hear(1).hertz, 200 * pitch, 5);
    }
    Audio::busVolume = 0;
    // Time for the change to take effect before listening.
    RunSeconds(0.1);
    EXPECT_LT(Hear(0.2).Loudness(), 0.001f);
}

/// The loudest sample mixed over so long.
float PeakOver(double seconds) {
    // Marks where the recording stands, so earlier sounds do not count. A recording must be
    // running and the time must be above zero, as the maximum of an empty span is undefined.
    const size_t first = Audio::Recording().size();
    RunSeconds(seconds);
    return std::ranges::max(Audio::Recording().subspan(first), {}, [](float s) { return std::abs(s); });
}

TEST(Audio, ShotsThatStartTogetherAddAsPowersAndLeaveRoomBelowFullScale) {
    Audio::Install();
    Audio::StartRecording();
    const Clip bang = Tone(1000, 0.3f);
    Audio::PlayAt(bang, {}, 0.5f);
    const float one = PeakOver(0.4);
    for (int pane = 0; pane < 4; ++pane) Audio::PlayAt(bang, {}, 0.5f);
    // Four equal shots started together have four times the power, hence √4 = 2 times the
    // amplitude and not 4. Each measurement of 0.4 seconds outlasts the 0.3 second clip, so
    // nothing carries over.
    EXPECT_NEAR(PeakOver(0.4), 2 * one, 0.1f * one);

    auto& hum = World::Create("hum").Add<SoundEmitter>(std::make_shared<SoundEvent>(
        SoundEvent{.loops = {{Tone(200), [](const SoundParameters&) { return SoundLevel{1.5f, 1}; }}}}));
    hum.Play();
    RunSeconds(0.2);
    // Added plainly, six tones of 0.5 × 1.5 and the hum would peak near 5.25; the mix must still
    // stay below 0.95. The differing pitches keep the tones from being copies of each other.
    for (const float hertz : {300, 500, 700, 1100, 1300, 1700}) Audio::PlayAt(Tone(hertz, 0.3f), {}, 1.5f);
    EXPECT_LT(PeakOver(0.4), 0.95f);
}

TEST(Audio, ARecordingIsAsLongAsTheClockSaysAndSurvivesAFailedSave) {
    const TempFolder folder;
    Playing(Tone(440));
    Audio::StartRecording();
    RunSeconds(2);
    // The folder does not exist, so this save throws. The next one must still find the whole
    // recording.
    EXPECT_ANY_THROW(Audio::SaveRecording(folder / "no/such/folder.wav"));
    Audio::SaveRecording(folder / "mix.wav");
    const Clip mix = AudioClip::Decode("mix", ReadFile(folder / "mix.wav").value());
    // The tone ends after one second, so the second half of the recording is silence and must be
    // kept as well.
    EXPECT_NEAR(mix->Length(), 2, 0.001f);
    EXPECT_GT(std::ranges::max(mix->Samples()), 0.1f);
}

TEST(AudioClip, ComesBackFromItsFileAndRefusesRubbish) {
    const Clip tone = Tone(440, 0.25f);
    const Clip copy = AudioClip::Decode("copy", tone->Encode());
    // Must hold before sample 777 is read from both clips.
    ASSERT_EQ(copy->Samples().size(), tone->Samples().size());
    EXPECT_NEAR(copy->Samples()[777], tone->Samples()[777], 0.001f);

    const LogCapture log;
    // Unreadable data gives an empty clip and one logged error rather than an exception. The
    // capture has to exist before the call.
    EXPECT_FALSE(AudioClip::Decode("rubbish", "RIFF and nothing more"));
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
