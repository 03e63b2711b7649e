#pragma once

#include <memory>
#include <vector>

#include "game/framework/core/qel_settings.h"
#include "game/framework/core/safe_event.h"
#include "game/services/audio/playing_sound.h"

namespace game {

/// An audio group: a pool of sources with one volume and one mute switch, both of which can be kept across runs.
class AudioStreamContainer {
public:
    static constexpr const char* settings_volume_pref = "qelgroupvolume";
    static constexpr const char* settings_muted_pref = "qelgroupmuted";

    /// With a sound's name, empty for any, and a counter that a listener raises for sounds that it plays itself.
    using CounterCallback = engine::Event<std::string_view, int&>;

    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    engine::Event<float> OnGroupVolumeChanged;  ///< With the multiplier applied.
    SafeEvent<bool> OnGroupMuted;

    /// A new sound stops the others.
    bool Solo;

    AudioStreamContainer(std::string name, const AudioGroupSettings& settings);

    bool IsMusicLike() const { return group_settings.isMusicLike; }
    float Volume() const { return volume; }
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    void SetVolume(float value, bool save_prefs);
    void SetVolume(float value, float duration, bool save_prefs);
    bool IsMuted() const { return mute; }
    void Mute(bool param, bool save_prefs);
    /// Whether its sounds slow down with the game.
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handle);

    /// Returns how many it stopped.
    int StopSound(std::string_view snd_name, float fade_duration);
    void StopSounds(float fade_duration);
    void Release() { StopSounds(0); }

    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const;
    bool IsSoundPlayingAny() const;
    /// Dead when there is none.
    PlayingSound GetPlaying(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    void OnPrepareNewSound();
    /// An idle stream of the pool, which grows as needed.
    AudioStream& GetEmpty();
    /// A stream on the caller's own source; it leaves the group when it stops.
    AudioStream& BindStream(engine::Ref<engine::AudioSource> source);
    void UnbindStream(const AudioStream& stream);
    bool Owns(const AudioStream& stream) const;

private:
    using Streams = std::vector<std::shared_ptr<AudioStream>>;

#ifdef NDEBUG
    static constexpr bool kWarnsOfBigPools = false;
#else
    /// A development build warns of a group whose pool keeps growing; a player's build stays quiet about it.
    static constexpr bool kWarnsOfBigPools = true;
#endif

    /// A copy, since stopping a stream may change the list.
    Streams PlayingStreams() const;
    void UpdateStreams() const;
    void SaveVolume(float value) const;
    engine::Routine FadeVolume(float target, float duration);
    /// Lists the idle streams of the pool.
    void WarnOfBigPool() const;
    int Count(const CounterCallback& event, std::string_view snd_name, int count) const;

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    engine::Ref<engine::SceneObject> src_parent;
    Streams elements;
    float volume;
    bool mute;
    bool handle_time_scale = false;
    engine::RoutineHandle fadeVolumeAction;
};

}  // namespace game
