#pragma once

#include <functional>
#include <vector>

#include "game/services/audio/playing_sound.h"

namespace game {

/// A request to play a clip, or several in a row. Its options are set in a chain that ends in `Start`:
///
///     AudioControllerBase::Play({"Three", "||0.5", "Two"}).LikeVoice().Volume(0.5f).Start();
class [[nodiscard]] AudioHandler {
public:
    using Action = PlayingSound::Action;

    explicit AudioHandler(std::vector<engine::Clip> clips = {}) : audio_clips(std::move(clips)) {}

    // Refused once it has started.

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice() { return Group(1); }
    AudioHandler& LikeMusic() { return Group(2); }
    AudioHandler& IgnorePause(bool ignore);
    AudioHandler& AllowDuplicate(bool allow);
    /// Seconds of silence before each clip; one more follows the last.
    AudioHandler& Intervals(std::vector<float> seconds);
    AudioHandler& AddIntervals(const std::vector<float>& seconds);
    AudioHandler& StartTime(float seconds);

    // Passed on to the sound once it has started.

    AudioHandler& Volume(float value);
    AudioHandler& Loop(bool looping) { return Loops(looping ? -1 : 0); }
    /// How often it plays in all; a negative count never ends.
    AudioHandler& Loops(int count);
    AudioHandler& Pitch(float value);
    AudioHandler& MixerGroup(engine::MixerGroupPtr group);
    /// When it has played to its end.
    AudioHandler& OnComplete(Action action);
    /// When it stops for any reason, or cannot start.
    AudioHandler& OnStop(Action action);

    /// Nobody watches a single clip for its end: the caller stops it.
    AudioHandler& DisableManagedStopCall();

    float Volume() const { return volume; }
    bool Loop() const { return repeats < 0; }
    float Pitch() const { return pitch; }
    /// Of one pass, without the pause after the last clip.
    float CalculateFullLength() const;

    /// On `source`, or else on one of the group's own.
    PlayingSound Start(engine::Ref<engine::AudioSource> source = {});
    PlayingSound Play(engine::Ref<engine::AudioSource> source = {}) { return Start(source); }
    /// Starts it unless it is playing.
    PlayingSound Playing() { return IsStarted() ? playingSound : Start(); }
    engine::Wait Wait() { return Playing().Wait(); }
    /// As a spoken line, with an animation that lasts as long. Nothing happens while voices are muted.
    PlayingSound StartPhrase(const std::function<void(bool)>& animation_action);

    /// Starts it unless it is playing, and gives the seconds that are left.
    explicit operator float() { return IsStarted() ? playingSound.TimeLeft() : Start().Length(); }

private:
    friend class AudioStream;

    bool IsStarted() const { return playingSound.IsPlaying(); }
    bool MayChange(std::string_view option) const;
    PlayingSound InternalStart(engine::Ref<engine::AudioSource> source);
    void AttachCallbacks(const PlayingSound& sound);

    std::vector<engine::Clip> audio_clips;
    float volume = 1;
    int stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;
    float pitch = 1;
    float start_time = 0;
    std::vector<float> intervals;
    engine::MixerGroupPtr mixer_group;
    std::vector<Action> complete_action;
    std::vector<Action> stop_action;
    PlayingSound playingSound;
};

}  // namespace game
