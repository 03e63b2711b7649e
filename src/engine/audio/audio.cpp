#include "engine/audio/audio.h"

#include <sndfile.hh>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

struct OneShot {
    Clip clip;
    float gain;
    SoundPlace place;
    float secondsLeft;
    Voice voice;
};

struct Tape {
    std::vector<float> samples;
    double seconds = 0;
};

std::vector<OneShot> oneShots;
size_t shotsFired = 0;
std::optional<Tape> tape;

void MixOneShots(float busGain) {
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.secondsLeft < 0; });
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
    oneShots.push_back({take, shot.gain * gain, place, take->Length()});
}

void Audio::Update() {
    AudioSource::UpdateAll();
    if (!Mixer::IsOpen()) return;
    AudioListener::PlaceEars();
    SoundEmitter::MixAll();
    MixOneShots(BusGain());
    if (tape) RecordFrame();
}

}  // namespace engine
