#pragma once

#include "engine/audio/audio_source.h"

namespace game {

class AudioStream;

/// The handle of a started sound. It is dead from the moment the sound stops, and then changes nothing.
class PlayingSound {
public:
    using Action = engine::Handler<>;

    /// Seconds that a sound which is not playing is said to last, so that whoever waits for it still yields.
    static constexpr float kNoLength = 0.1f;
    static const PlayingSound Empty;

    PlayingSound() = default;
    explicit PlayingSound(AudioStream& playing);

    bool IsPlaying() const { return Stream() != nullptr; }
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    bool Mute() const;
    bool Loop() const { return Loops() < 0; }
    int Loops() const;
    float Pitch() const;
    bool IgnoreListenerPause() const;
    engine::Clip Clip() const;
    engine::MixerGroupPtr MixerGroup() const;
    float Length() const;
    float TimeLeft() const;
    float Time() const;
    /// Empty unless the sound is on one of its group's own sources.
    engine::Ref<engine::AudioSource> TryGetSource() const;

    PlayingSound Volume(float volume) const;
    PlayingSound Mute(bool mute) const;
    PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    PlayingSound Loops(int count) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound MixerGroup(engine::MixerGroupPtr group) const;
    PlayingSound Time(float seconds) const;
    PlayingSound Pause(bool paused) const;
    PlayingSound FadeVolume(float target, float duration, Action callback = {}) const;
    /// On a dead handle these two call back in the next frame.
    PlayingSound OnComplete(Action action) const;
    PlayingSound OnStop(Action action) const;
    void Stop() const;
    void Stop(float fade_duration) const;

    /// For a routine: until the sound has stopped and another may start.
    engine::Wait Wait() const;
    /// Lets go of the sound, which plays on.
    void Dispose() { stream = nullptr; }

    explicit operator float() const { return TimeLeft(); }
    friend bool operator==(const PlayingSound& a, const PlayingSound& b) { return a.Stream() == b.Stream(); }

private:
    AudioStream* Stream() const;
    template <typename Change>
    PlayingSound Apply(Change change) const;

    engine::Ref<AudioStream> stream;
    engine::LifeId _sound;  ///< The stream goes on to play others.
    bool allowWarnings = false;
};

}  // namespace game
