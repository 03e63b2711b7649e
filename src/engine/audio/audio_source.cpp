/*
 * Advances each playing source by unscaled time and keeps a mixer voice in step with it.
 * `_sounding` and `_time` hold the playback state, while the voice can be dropped at any moment:
 * pausing and seeking just stop it, and the next `Mix` starts one again at `Time()`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::vector<AudioSource*> sources;

}  // namespace

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Only a source in play is stopped, as `Stop` would also wipe the position that `SetTime`
    // left.
    if (_sounding) Stop();
    _sounding = clip;
}

void AudioSource::Stop() {
    _sounding = nullptr;
    _room.reset();
    _paused = false;
    _time = 0;
    _voice.Stop();
}

void AudioSource::Pause() { _paused = _sounding != nullptr; }

void AudioSource::Resume() { _paused = false; }

void AudioSource::SetTime(float seconds) {
    _time = seconds > 0 ? seconds : 0;
    _voice.Stop();
}

void AudioSource::OnEnable() {
    sources.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(sources, this);
    Stop();
}

void AudioSource::UpdateAll() {
    for (AudioSource* source : sources) {
        if (source->_sounding) source->Update();
    }
}

void AudioSource::Update() {
    if (_paused || (Audio::paused && !ignoreListenerPause)) return _voice.Stop();

    const double length = _sounding->Length();
    if (_time >= length) return Stop();
    if (Mixer::IsOpen()) Mix();
    _time += Clock::UnscaledDelta() * std::max(pitch, 0.f);
    // A loop keeps its overshoot: 0.03 s on from 1.99 in a clip of 2 s gives 0.02. Otherwise the
    // time rests at the end, and the next update stops the source.
    _time = loop ? std::fmod(_time, length) : std::min(_time, length);
}

Swing AudioSource::Sounding() {
    Swing swing;
    for (const AudioSource* source : sources) {
        if (source->_voice.IsStarted() && !source->mute) {
            swing.Add(source->Gain() * *source->_room * source->_sounding->Peak());
        }
    }
    return swing;
}

float AudioSource::Gain() const { return volume * (output ? output->volume : 1) * Audio::volume; }

void AudioSource::Mix() {
    // A voice learns whether it loops only when it starts, so a change needs a new start.
    if (std::exchange(_voiceLoops, loop) != loop) _voice.Stop();
    _place.fullVolumeRange = range;
    _place.Follow(Object().Position());
    if (!_room) _room = loop ? 1 : Audio::RoomFor(_sounding, Gain());
    _voice.Tune(mute ? 0 : Gain() * *_room, pitch, range > 0 ? &_place : nullptr);
    if (!_voice.IsStarted()) _voice.Start(_sounding, loop, Time());
}

}  // namespace engine
