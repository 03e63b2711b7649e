#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/swing.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a `SoundEvent` at its object. It stops when it is disabled.
class SoundEmitter : public Component {
public:
    explicit SoundEmitter(SoundEventRef event) : _event(std::move(event)) {}

    // Set by the template.
    bool playOnEnable = false;
    float volume = 1;

    const SoundEventRef& Sound() const { return _event; }
    ParameterId FindParameter(std::string_view name) const { return _event->FindParameter(name); }

    void Play();
    /// The loops fade out; shots run to their end.
    void Stop() { _endsAt = 0; }
    /// An event without loops ends by itself.
    bool IsPlaying() const { return Clock::PreciseUnscaledTime() < _endsAt; }

    /// The id zero is ignored, and reads as 0.
    void SetParameter(ParameterId id, float value);
    float Parameter(ParameterId id) const { return id > 0 ? _parameters.at(id - 1) : 0; }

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
    void Mix();
    void Fire(const SoundEvent::Shot& shot) const;

    SoundEventRef _event;
    SoundParameters _parameters{};
    double _endsAt = 0;
    SoundPlace _place;
    std::vector<Channel> _channels;  ///< One for each loop.
};

}  // namespace engine
