#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/swing.h"
#include "engine/scene/component.h"

namespace engine {

/// What makes an emitter play or stop of itself.
enum class EmitterTrigger { None, Enable, Disable };

/// Plays a `SoundEvent` at its object. It is silent while disabled.
class SoundEmitter : public Component {
public:
    explicit SoundEmitter(SoundEventRef event) : _event(std::move(event)) {}

    // Set by the template.
    EmitterTrigger playTrigger = EmitterTrigger::None;
    EmitterTrigger stopTrigger = EmitterTrigger::Disable;
    float volume = 1;

    const SoundEventRef& Sound() const { return _event; }
    ParameterId FindParameter(std::string_view name) const { return _event->FindParameter(name); }

    void Play();
    /// The loops fade out; shots run to their end.
    void Stop() { _endsAt = 0; }
    /// An event without loops ends by itself.
    bool IsPlaying() const { return Clock::PreciseUnscaledTime() < _endsAt; }

    /// An id that its event does not have, zero among them, is ignored and reads as 0.
    void SetParameter(ParameterId id, float value);
    float Parameter(ParameterId id) const;

private:
    friend class Audio;

    struct Channel {
        Voice voice;
        float gain = 0;
    };

    static void MixAll();
    /// Of every loop that sounds, through a bus of this gain.
    static Swing Loops(float busGain);
    void OnEnable() override;
    void OnDisable() override;
    void Trigger(EmitterTrigger trigger);
    void Mix();
    void Fire(const SoundEvent::Shot& shot) const;

    SoundEventRef _event;
    SoundParameters _parameters{};
    double _endsAt = 0;
    SoundPlace _place;
    std::vector<Channel> _channels;  ///< One for each loop.
};

}  // namespace engine
