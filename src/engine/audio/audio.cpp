#include "engine/audio/audio.h"

#include <cmath>
#include <functional>

#include <sndfile.hh>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_emitter.h"
#include "engine/audio/swing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

/// What the sounds' gains and peaks together may reach: a little below full scale, so that the device's limiter has
/// nothing to do and nothing is squashed. Panning and distance keep what is mixed lower still.
constexpr float kCeiling = 0.95f;

struct OneShot {
    Clip sound;  ///< The first take of the sound that this is a take of, while it is new.
    Clip clip;
    float gain;
    SoundPlace place;
    float secondsLeft;
    Voice voice;
    bool admitted = false;  ///< Its gain is settled, and holds to its end.

    float Played() const { return clip->Length() - secondsLeft; }
};

struct Tape {
    std::vector<float> samples;
    double seconds = 0;
};

std::vector<OneShot> oneShots;
size_t shotsFired = 0;
std::optional<Tape> tape;

/// The swing of the shots, `seconds` from now: of those already sounding, or of those that start this frame.
Swing ShotsAt(float seconds, bool admitted, float busGain) {
    Swing swing;
    for (const OneShot& shot : oneShots) {
        if (shot.admitted == admitted) swing.Add(shot.gain * busGain * shot.clip->PeakNear(shot.Played() + seconds));
    }
    return swing;
}

/// The largest share of their gain that sounds starting now may keep beside those sounding.
float RoomBeside(const Swing& sounding, const Swing& starting) {
    if (starting.peaks <= 0) return 1;
    const float byPeaks = (kCeiling - sounding.peaks) / starting.peaks;
    const float byPower = std::sqrt(std::max(Square(kCeiling / Swing::kCrest) - sounding.power, 0.f) / starting.power);
    return std::clamp(std::max(byPeaks, byPower), 0.f, 1.f);
}

/// The share of their gain that sounds starting now may keep, so that the mix stays below the ceiling at every moment
/// of the next `seconds`. `starting` gives their swing so many seconds from now, and `steady` that of the loops.
float Room(float seconds, const Swing& steady, float busGain, const std::function<Swing(float)>& starting) {
    float room = 1;
    for (float at = 0; at < seconds; at += AudioClip::kEnvelopeBlock) {
        room = std::min(room, RoomBeside(steady + ShotsAt(at, true, busGain), starting(at)));
    }
    return room;
}

/// Turns the shots that start this frame down, all by one factor, as far as they would otherwise push the mix past
/// the ceiling. Loops and the shots already sounding keep their level, so a crash never makes the engine pump.
void AdmitNewShots(float busGain, const Swing& steady) {
    float horizon = 0;
    for (const OneShot& shot : oneShots) horizon = shot.admitted ? horizon : std::max(horizon, shot.secondsLeft);
    if (horizon <= 0) return;

    const float room = Room(horizon, steady, busGain, [&](float at) { return ShotsAt(at, false, busGain); });
    for (OneShot& shot : oneShots) {
        if (!shot.admitted) shot.gain *= room;
        shot.admitted = true;
        shot.sound.reset();
    }
}

void MixOneShots(float busGain, const Swing& steady) {
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.secondsLeft < 0; });
    AdmitNewShots(busGain, steady);
    for (OneShot& shot : oneShots) {
        shot.voice.Tune(shot.gain * busGain, Audio::busPitch, &shot.place);
        if (!shot.voice.IsStarted()) shot.voice.Start(shot.clip, false, 0);
        shot.secondsLeft -= Clock::UnscaledDelta() * Audio::busPitch;
        shot.place.position += shot.place.velocity * Clock::Delta();
    }
}

void RecordFrame() {
    tape->seconds += Clock::UnscaledDelta();
    const size_t recorded = tape->samples.size();
    tape->samples.resize(2 * static_cast<size_t>(tape->seconds * Mixer::kSampleRate));
    Mixer::Render(std::span(tape->samples).subspan(recorded));
}

void CloseOutput() {
    oneShots.clear();
    tape.reset();
    Mixer::Close();
}

}  // namespace

void Audio::Install() {
    FrameLoop::Add(Stage::Presentation, Update);
    FrameLoop::Add(Stage::Shutdown, CloseOutput);
}

void Audio::OpenSpeakers() {
    CloseOutput();
    if (!Mixer::OpenSpeakers()) Log::Warning("There is no sound device: the game runs silently");
}

void Audio::StartRecording() {
    CloseOutput();
    if (!Mixer::OpenMemory()) throw std::runtime_error("sound cannot be mixed into memory");
    tape.emplace();
}

std::span<const float> Audio::Recording() { return tape ? tape->samples : std::span<const float>{}; }

void Audio::SaveRecording(const std::filesystem::path& file) {
    if (!tape) throw std::logic_error("nothing is being recorded");
    SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, Mixer::kSampleRate);
    const sf_count_t count = std::ssize(tape->samples);
    if (wav.error() || wav.write(tape->samples.data(), count) != count) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), wav.strError()));
    }
    CloseOutput();
}

void Audio::PlayOneShot(const SoundEventRef& event, float gain, Vec3 position, Vec3 velocity) {
    if (!event) return;
    for (const SoundEvent::Shot& shot : event->shots) {
        if (shot.parameter.empty()) Fire(shot, gain, {position, velocity, event->fullVolumeRange});
    }
}

void Audio::PlayAt(const Clip& clip, Vec3 position, float gain) {
    if (clip) Fire({.takes = {clip}}, gain, {position});
}

void Audio::Fire(const SoundEvent::Shot& shot, float gain, const SoundPlace& place) {
    if (!Mixer::IsOpen()) return;
    const Clip& take = shot.takes.at(shotsFired++ % shot.takes.size());
    const float loudness = shot.gain * gain;
    // One sound started many times at once, as panes that break together or two cars that hear one crash, would add
    // in step, many times too loud. It sounds once, as loud as their powers add.
    const auto twin = std::ranges::find(oneShots, shot.takes.front(), &OneShot::sound);
    if (twin == oneShots.end()) return oneShots.push_back({shot.takes.front(), take, loudness, place, take->Length()});
    if (loudness > twin->gain) twin->place = place;
    twin->gain = std::hypot(twin->gain, loudness);
}

Swing Audio::Steady() { return SoundEmitter::Loops(BusGain()) + AudioSource::Sounding(); }

float Audio::RoomFor(const Clip& clip, float gain) {
    if (!Mixer::IsOpen()) return 1;
    return Room(clip->Length(), Steady(), BusGain(), [&](float at) {
        Swing swing;
        swing.Add(gain * clip->PeakNear(at));
        return swing;
    });
}

void Audio::Update() {
    AudioSource::UpdateAll();
    if (!Mixer::IsOpen()) return;
    AudioListener::PlaceEars();
    SoundEmitter::MixAll();
    MixOneShots(BusGain(), Steady());
    if (tape) RecordFrame();
}

}  // namespace engine
