/*
 * Enabled emitters sit in one shared list, which the mix walks to ease the gain of each loop and
 * hand the result to its voice. Playing is only a deadline: Play sets `_endsAt`, to infinity when
 * there are loops, and Mix reads it through IsPlaying to choose the gain to fade toward. Shots use
 * no channel and go straight to Audio::Fire.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFadeRate = 25;  ///< 1/s: quick, but with no click.
constexpr float kInaudible = 0.001f;

std::vector<SoundEmitter*> emitters;
/// Loops begin anywhere, so that two like cars do not sound as one loud one.
RandomStream phases;

}  // namespace

void SoundEmitter::Play() {
    if (!IsActiveAndEnabled()) return;
    float length = _event->loops.empty() ? 0 : std::numeric_limits<float>::infinity();
    for (const SoundEvent::Shot& shot : _event->shots) {
        // A shot with a parameter waits for SetParameter.
        if (!shot.parameter.empty()) continue;
        length = std::max(length, shot.takes.front()->Length());
        Fire(shot);
    }
    _endsAt = Clock::PreciseUnscaledTime() + length;
}

void SoundEmitter::SetParameter(ParameterId id, float value) {
    const int slot = _event->SlotOf(id);
    // The value is stored before the checks below, so it is kept even while nothing plays. Setting
    // an equal value ends here: a shot from 3 to 5 fires on a change from 2 to 3, not on a second
    // 3, but again on 4.
    if (slot < 0 || std::exchange(_parameters.at(slot), value) == value) return;
    if (!Mixer::IsOpen() || !IsPlaying()) return;
    for (const SoundEvent::Shot& shot : _event->shots) {
        if (value >= shot.from && value <= shot.to && shot.parameter == _event->parameters[slot]) Fire(shot);
    }
}

float SoundEmitter::Parameter(ParameterId id) const {
    const int slot = _event->SlotOf(id);
    return slot < 0 ? 0 : _parameters.at(slot);
}

void SoundEmitter::Trigger(EmitterTrigger trigger) {
    if (stopTrigger == trigger) Stop();
    if (playTrigger == trigger) Play();
}

void SoundEmitter::Fire(const SoundEvent::Shot& shot) const {
    Audio::Fire(shot, volume, {Object().Position(), _place.velocity, _event->fullVolumeRange});
}

void SoundEmitter::OnEnable() {
    emitters.push_back(this);
    Trigger(EmitterTrigger::Enable);
}

void SoundEmitter::OnDisable() {
    Trigger(EmitterTrigger::Disable);
    std::erase(emitters, this);
    // Destroying the voices cuts the loops off at once, with no fade.
    _channels.clear();
}

void SoundEmitter::MixAll() {
    for (SoundEmitter* emitter : emitters) emitter->Mix();
}

Swing SoundEmitter::Loops(float busGain) {
    Swing swing;
    for (const SoundEmitter* emitter : emitters) {
        for (size_t i = 0; i < emitter->_channels.size(); ++i) {
            const Channel& channel = emitter->_channels[i];
            // Channel i belongs to loop i, as Mix sizes the one list by the other.
            if (channel.voice.IsStarted()) swing.Add(channel.gain * busGain * emitter->_event->loops[i].clip->Peak());
        }
    }
    return swing;
}

void SoundEmitter::Mix() {
    _place.fullVolumeRange = _event->fullVolumeRange;
    _place.Follow(Object().Position());
    _channels.resize(_event->loops.size());
    for (size_t i = 0; i < _channels.size(); ++i) {
        const SoundEvent::Loop& loop = _event->loops[i];
        auto& [voice, gain] = _channels[i];
        const SoundLevel level = loop.level ? loop.level(_parameters) : SoundLevel{};
        // Each frame closes part of the gap, a quarter of it in 0.01 s. Unscaled time lets fades
        // go on while the game is paused.
        gain = Lerp(gain, IsPlaying() ? level.gain * volume : 0, kFadeRate * Clock::UnscaledDelta());
        if (gain < kInaudible) {
            voice.Stop();
            continue;
        }
        // The bus gain goes in only here; `gain` stays without it, so Loops multiplies it in
        // again.
        voice.Tune(gain * Audio::BusGain(), level.pitch * Audio::busPitch, &_place);
        if (!voice.IsStarted()) voice.Start(loop.clip, true, phases.Range(0, 0.9f) * loop.clip->Length());
    }
}

}  // namespace engine
