#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/swing.h"
#include "engine/scene/component.h"

namespace engine {

/// An output that several sources can share, to be turned down together.
struct MixerGroup {
    float volume = 1;
};
using MixerGroupPtr = std::shared_ptr<MixerGroup>;

/// Plays one clip at a time. It keeps its own position, so a sound ends on time with or without a device.
class AudioSource : public Component {
public:
    // Set by the template; all may be changed while it plays, a new clip counting from the next `Play`.
    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;
    bool playOnEnable = false;
    /// Metres within which it is heard at full volume. At 0 it has no place in the world: music, buttons.
    float range = 0;
    MixerGroupPtr output;

    /// From the start, or from where `SetTime` put it while stopped. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused by `Pause`; true through the listener's pause.
    bool IsPlaying() const { return _sounding && !_paused; }
    bool IsPaused() const { return _paused; }

    /// Seconds into the clip. It stands still while paused, and returns to 0 at the end.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

private:
    friend class Audio;

    static void UpdateAll();
    /// Of every source that sounds.
    static Swing Sounding();
    float Gain() const;
    void OnEnable() override;
    void OnDisable() override;
    void Update();
    void Mix();

    Clip _sounding;
    double _time = 0;
    bool _paused = false;
    bool _voiceLoops = false;
    /// A sound that plays once keeps the share of its volume that the mix had room for when it began.
    std::optional<float> _room;
    SoundPlace _place;
    Voice _voice;
};

}  // namespace engine
