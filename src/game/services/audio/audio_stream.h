#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/framework/core/safe_event.h"
#include "game/services/audio/playing_sound.h"

namespace game {

class AudioHandler;
class AudioStreamContainer;

/// Clips that are played in a row, with pauses between them.
struct AudioSequenceStream {
    std::vector<engine::Clip> clips;
    std::vector<float> intervals;
    float length = 0;
    int repeats = 0;  ///< Passes left, this one included; negative for ever.
};

/// One audio source of a group, and the sound that runs on it.
class AudioStream final : public engine::Tracked, public std::enable_shared_from_this<AudioStream> {
public:
    engine::Ref<engine::AudioSource> src;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    SafeEvent<> OnComplete;
    SafeEvent<> OnStop;

    /// How long `seconds` of a clip take at this pitch.
    static float AtPitch(float seconds, float pitch);

    AudioStream(engine::Ref<engine::AudioSource> source, AudioStreamContainer& group);

    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Pause(bool pause);
    void Stop();
    void Stop(float fade_duration);
    void CompleteStream();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, PlayingSound::Action callback);
    void SetMute(bool mute);
    void SetPitch(float pitch);
    void SetLoops(int count);
    void SetOutputMixerGroup(engine::MixerGroupPtr group) { src->output = std::move(group); }
    /// Gives the source its volume, mute and pitch from the sound's own and the group's.
    void FollowGroup();
    /// The source plays at the sound's own volume times `groupVolume`, multiplier included.
    void OnGroupVolume(float groupVolume);

    void StartSoundStopMonitor();
    void KillSoundStopMonitor() { sound_stop_monitor.Stop(); }

    bool IsPlaying() const { return _sound.has_value(); }
    /// Alive for as long as the present sound plays.
    engine::LifeId SoundId() const { return _sound ? _sound->Id() : engine::LifeId{}; }
    bool IsSequence() const { return sequence_playing.has_value(); }
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(const engine::SceneObject& object) const { return src && &src->Object() == &object; }
    bool IsPooled() const;
    int GetLoops() const;
    float GetTimeLeft() const;
    float GetLength() const;
    std::string GetClipName() const { return src && src->clip ? src->clip->Name() : ""; }

    explicit operator bool() const { return static_cast<bool>(src); }

private:
    void PlayClip(const AudioHandler& handler);
    engine::Routine PlaySequence();
    engine::Routine WaitForEndAudio();
    engine::Routine CompleteAtEnd();
    engine::Routine Fade(float duration, float target, PlayingSound::Action callback);
    void LogClip(std::string_view msg, bool error = false) const;

    AudioStreamContainer& container;
    std::optional<engine::Tracked> _sound;
    std::optional<AudioSequenceStream> sequence_playing;
    engine::RoutineHandle _sequence;
    engine::RoutineHandle sound_stop_monitor;
    engine::RoutineHandle smooth_volume_change_action;
};

}  // namespace game
