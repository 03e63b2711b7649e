/*
 * Synthesises the sounds of levels and screens and the menu music. Chime and Perform build on
 * Note, which turns a key number into a plucked tone; a Song holds patterns of text that
 * ForEachNote reads into keys and times for Perform to play. GameSounds::Get makes the set once.
 * RegisterSounds then offers these clips and the event sounds to the resource system by name, and
 * asking for them makes both sets if they do not exist yet.
 */
#include "content/sounds/game_sounds.h"

#include <array>
#include <cmath>
#include <string_view>

#include "content/sounds/event_sounds.h"
#include "content/sounds/wave.h"
#include "engine/scene/resources.h"
#include "game/framework/localization/localization_storage.h"

namespace content {
namespace {

using namespace engine;

/// The frequency of a key, counted in semitones; 69 is the A of 440 Hz.
float Hertz(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

// The decay alone would leave some tone at the cut, so the last 20 ms ramp down to 0 and the note
// ends without a click; 10 ms before the end the factor is 0.5.
Wave Note(int key, float seconds, int harmonics, float rollOff) {
    Wave note = Wave::Shot(seconds);
    return note.AddHarmonics(Hertz(key), harmonics, rollOff).Strike(0.004f, seconds / 3).Shape([=](float t) {
        return std::min(1.f, (seconds - t) / 0.02f);
    });
}

Clip Chime(std::string name, std::vector<int> keys, float gap, float ring) {
    // There is room for every note to ring out. Coin has two keys: 2 * 0.07 + 0.35 = 0.49 s, and
    // its second note ends at 0.42 s. A gap of 0 sounds all keys at once, as a chord.
    return ShotClip(std::move(name), gap * static_cast<float>(keys.size()) + ring, [=](Wave& wave) {
        float at = 0;
        for (const int key : keys) {
            wave.Add(Note(key, ring, 4, 2), 1, at);
            at += gap;
        }
    });
}

void Explode(Wave& wave) {
    wave.AddSweep([](float t) { return 34 + 90 * std::exp(-t * 9); })
        .Strike(0.003f, 0.35f)
        .Add(wave.Blank().AddNoise(21).LowPass(3200).Strike(0.001f, 0.09f), 1.4f)
        .Add(wave.Blank().AddNoise(22).LowPass(260).Strike(0.02f, 0.55f), 7)
        .Overdrive(3)
        .Echo(0.19f, 0.25f);
}

void Honk(Wave& wave) {
    wave.AddHarmonics(311, 12, 1).AddHarmonics(370, 12, 1).AddHarmonics(466, 10, 1, 0.7f).Overdrive(2).LowPass(2600);
    // The decay is far longer than the 1.5 s clip, so the horn holds its note instead of dying
    // away.
    wave.Strike(0.04f, 6);
}

void Pump(Wave& wave) {
    wave.AddHarmonics(190, 8, 1.4f).AddNoise(41, 0.6f).BandPass(700, 0.8f).Shape([](float t) {
        // Opens over the first quarter second, closes from 3.75 to 4 s and stays at 0 after that.
        // The final thud is added afterwards, or this would cut it off.
        return std::clamp(std::min(t, 4 - t) * 4, 0.f, 1.f);
    });
    wave.AddRing(70, 0.05f, 1, 3.9f);
}

/// Engines that are not quite in step beat against each other.
void Drone(Wave& wave) {
    // 68 and 69.5 Hz beat 1.5 times a second. The two-second loop holds three beats and whole
    // cycles of both tones, 136 and 139.
    wave.AddHarmonics(68, 10, 1.2f).AddHarmonics(69.5f, 10, 1.2f).AddNoise(42, 0.8f).LowPass(700);
}

/// Eight bars in four-four. A pattern has one character for each sixteenth of a bar: '.' rests, and a digit picks a
/// note of the bar's chord, counted upwards through the octaves.
struct Song {
    std::string name;
    float beatsPerMinute;
    std::array<std::array<int, 3>, 4> chords;
    // Each needs at least 16 characters, because ForEachNote indexes by step without checking the
    // length. These are views, so the text must outlive the song and its copies; string literals
    // do.
    std::string_view kick, snare, hat, bass, lead, answer;

    // Eight bars run through the four chords twice, once under the lead and once under the answer.
    static constexpr int kBars = 8;
    // A beat is four sixteenths, so 60 / 4 = 15 seconds over the tempo: about 0.134 s at 112 beats
    // a minute.
    float Sixteenth() const { return 15 / beatsPerMinute; }
};

/// Calls `play(key, time)` for each note of a pattern in the bars from `firstBar` up to `endBar`.
void ForEachNote(const Song& song, std::string_view pattern, int firstBar, int endBar,
                 const std::function<void(int, float)>& play) {
    for (int step = firstBar * 16; step < endBar * 16; ++step) {
        // '.' comes before '0' in the character set and so turns negative, a rest.
        const int digit = pattern[step % 16] - '0';
        if (digit < 0) continue;
        // Digit 4 over the chord 57, 60, 64 picks note 4 % 3 = 1, which is 60, and goes up 4 / 3 =
        // 1 octave to key 72. Times count from the start of the song, not from firstBar.
        play(song.chords[step / 16 % 4][digit % 3] + digit / 3 * 12, static_cast<float>(step) * song.Sixteenth());
    }
}

void Perform(Wave& wave, const Song& song) {
    const auto drum = [&](std::string_view pattern, const Wave& hit, float gain) {
        // Drums ignore the key, so any digit is a hit.
        ForEachNote(song, pattern, 0, Song::kBars, [&](int, float at) { wave.Add(hit, gain, at); });
    };
    drum(song.kick,
         Wave::Shot(0.5f).AddSweep([](float t) { return 48 + 120 * std::exp(-t * 38); }).Strike(0.002f, 0.08f), 1);
    drum(song.snare,
         Wave::Shot(0.35f).AddNoise(23).BandPass(2600, 0.5f).Strike(0.001f, 0.055f).AddRing(190, 0.04f, 0.5f), 0.7f);
    drum(song.hat, Wave::Shot(0.1f).AddNoise(24).HighPass(7500).Strike(0.001f, 0.016f), 0.2f);

    const float step = song.Sixteenth();
    ForEachNote(song, song.bass, 0, Song::kBars,
                [&](int key, float at) { wave.Add(Note(key - 24, step * 2, 9, 1.3f), 0.45f, at); });
    // The melody and the held chords get their own wave so that the echo leaves the drums and bass
    // dry.
    Wave upper = wave.Blank();
    const auto pluck = [&](int key, float at) { upper.Add(Note(key, step * 3, 6, 1.5f), 0.2f, at); };
    ForEachNote(song, song.lead, 0, Song::kBars / 2, pluck);
    ForEachNote(song, song.answer, Song::kBars / 2, Song::kBars, pluck);
    // One pattern for each chord note, struck at the start of every bar. Each note lasts 24
    // sixteenths, a bar and a half, so it overlaps the next chord.
    for (const std::string_view voice : {"0...............", "1...............", "2..............."}) {
        ForEachNote(song, voice, 0, Song::kBars,
                    [&](int key, float at) { upper.Add(Note(key, step * 24, 5, 1.6f).Strike(0.15f, 9), 0.11f, at); });
    }
    wave.Add(upper.Echo(step * 3, 0.35f)).Overdrive(1.2f);
}

Clip Track(const Song& song) {
    // The loop is exactly eight bars, 20 s at 96 beats a minute, so the beat continues over the
    // seam. The song is captured by value because the caller passes a temporary.
    return LoopClip(song.name, Song::kBars * 16 * song.Sixteenth(), [=](Wave& wave) { Perform(wave, song); });
}

std::vector<Clip> MenuTracks() {
    return {
        Track({.name = "NightShift",
               .beatsPerMinute = 112,
               .chords = {{{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}},
               .kick = "0...0...0...0...",
               .snare = "....0.......0...",
               .hat = "..0...0...0...00",
               .bass = "0.0.3.0.0.0.3.2.",
               .lead = "3..4..5.3..4..2.",
               .answer = "5.43.4..6.54.3.."}),
        Track({.name = "Scrapyard",
               .beatsPerMinute = 96,
               .chords = {{{62, 65, 69}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}}},
               .kick = "0.....0...0..0..",
               .snare = "....0.......0...",
               .hat = "0.0.0.000.0.0.0.",
               .bass = "0..0..3...0.2.1.",
               .lead = "..2.3...2.1.0...",
               .answer = "3.3.4.3...2.4.5."}),
    };
}

GameSounds MakeGameSounds() {
    return {
        .click = ShotClip("Click", 0.09f, [](Wave& w) { w.AddRing(950, 0.012f).AddRing(1900, 0.005f, 0.5f); }),
        .coin = Chime("Coin", {83, 88}, 0.07f, 0.35f),
        .pickup = Chime("Pickup", {72, 76, 79, 84}, 0.055f, 0.3f),
        .repair = Chime("Repair", {67, 72, 74, 79, 86}, 0.06f, 0.45f),
        .countdownTick = Chime("CountdownTick", {69}, 0, 0.35f),
        .countdownGo = Chime("CountdownGo", {81, 88}, 0, 0.8f),
        .fanfare = Chime("Fanfare", {67, 72, 76, 79, 76, 79, 84}, 0.12f, 0.9f),
        .explosion = ShotClip("Explosion", 2.4f, Explode),
        .horn = ShotClip("Horn", 1.5f, Honk),
        .splash = ShotClip("Splash", 1.3f, [](Wave& w) { w.AddNoise(25).BandPass(1500, 0.4f).Strike(0.04f, 0.3f); }),
        .whoosh = ShotClip("Whoosh", 0.8f, [](Wave& w) { w.AddNoise(26).BandPass(800, 1.5f).Strike(0.25f, 0.14f); }),
        .hydraulics = ShotClip("Hydraulics", 4.2f, Pump),
        .propellers = LoopClip("Propellers", 2, Drone),
        .menuTracks = MenuTracks(),
    };
}

}  // namespace

const GameSounds& GameSounds::Get() {
    static const GameSounds sounds = MakeGameSounds();
    return sounds;
}

// A new clip must be added here by hand to be registered; menu tracks are picked up from their
// list.
std::vector<Clip> GameSounds::All() const {
    std::vector<Clip> all = {click,   coin,      pickup, repair, countdownTick, countdownGo,
                             fanfare, explosion, horn,   splash, whoosh};
    all.insert(all.end(), {hydraulics, propellers});
    all.insert(all.end(), menuTracks.begin(), menuTracks.end());
    return all;
}

void RegisterSounds() {
    std::vector<Clip> clips = GameSounds::Get().All();
    std::ranges::copy(EventSounds::Get().All(), std::back_inserter(clips));
    for (const Clip& clip : clips) {
        // The path prefix and the clip's name form the key, so names must be unique across both
        // sets. The loader captures its own `clip`, since `clips` is gone when this function
        // returns.
        engine::Resources::Register<const engine::AudioClip>(
            fmt::format("{}{}", game::LocalizationResources::nonlanguage_path, clip->Name()), [clip] { return clip; });
    }
}

}  // namespace content
