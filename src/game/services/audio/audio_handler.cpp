/*
 * Collects the settings of one sound or sequence and starts it in its group. Settings fixed at the
 * start are guarded by MayChange, while volume, loops, pitch and mixer group are also passed on to
 * the sound that is playing. Start looks up the group, takes over a playing duplicate or begins a
 * new sound, and keeps the result in `playingSound`. Callbacks wait in two lists until there is a
 * sound to attach them to.
 */
#include "game/services/audio/audio_handler.h"

#include "engine/core/clock.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/qel_debug.h"
#include "game/services/audio/audio_controller_base.h"
#include "game/services/audio/audio_stream.h"

namespace game {

using namespace engine;

bool AudioHandler::MayChange(std::string_view option) const {
    // Before the start anything may change; afterwards the call is logged and ignored.
    if (!IsStarted()) return true;
    QelDebugExtensions::Error(QelDebug::Audio, fmt::format("Can't be changed {} after start", option));
    return false;
}

AudioHandler& AudioHandler::Group(int index) {
    if (MayChange("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (MayChange("Ignore Pause")) ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
    if (MayChange("AllowDuplicate")) duplicates_allowed = allow;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
    if (MayChange("Intervals")) intervals = std::move(seconds);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
    if (seconds.empty() || !MayChange("Intervals")) return *this;
    if (intervals.empty()) return Intervals(seconds);
    // Adds index by index and drops what has no counterpart: {0, 1} plus {0.5, 0.5, 2} gives {0.5,
    // 1.5}.
    for (size_t i = 0; i < std::min(intervals.size(), seconds.size()); ++i) intervals[i] += seconds[i];
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (MayChange("StartTime")) start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    // A negative value stands for full volume.
    volume = value < 0 ? 1 : value;
    playingSound.Volume(volume);
    return *this;
}

AudioHandler& AudioHandler::Loops(int count) {
    repeats = count;
    playingSound.Loops(count);
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    pitch = value;
    playingSound.Pitch(value);
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(MixerGroupPtr group) {
    mixer_group = std::move(group);
    playingSound.MixerGroup(mixer_group);
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
    complete_action.push_back(std::move(action));
    // After the start the list would not be looked at again, so the action is attached at once.
    if (IsStarted()) AttachCallbacks(playingSound);
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action action) {
    stop_action.push_back(std::move(action));
    if (IsStarted()) AttachCallbacks(playingSound);
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

float AudioHandler::CalculateFullLength() const {
    float length = PlayingSound::kNoLength;
    for (size_t i = 0; i < audio_clips.size(); ++i) {
        // The silence counts even when the clip at this index is null and adds no length.
        if (i < intervals.size()) length += intervals[i];
        if (audio_clips[i]) length += AudioStream::AtPitch(audio_clips[i]->Length(), pitch) + Clock::Delta();
    }
    return length;
}

// The result is stored so that later calls on this handler reach the sound.
PlayingSound AudioHandler::Start(Ref<AudioSource> source) { return playingSound = InternalStart(source); }

PlayingSound AudioHandler::StartPhrase(const std::function<void(bool)>& animation_action) {
    // The group cannot change after the start, so a request already started keeps its own.
    if (!IsStarted()) LikeVoice();
    const AudioStreamContainer* const group = AudioControllerBase::GetGroup(stream_group_id);
    // In a muted group neither the phrase nor its animation begins.
    if (!group || group->IsMuted()) return PlayingSound::Empty;
    if (animation_action) {
        animation_action(true);
        // The animation is switched off by the completion callback, next to any others already
        // registered.
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

PlayingSound AudioHandler::InternalStart(Ref<AudioSource> source) {
    if (audio_clips.empty()) {
        // Both kinds of callback go to the empty sound, so they are not left waiting in the lists.
        AttachCallbacks(PlayingSound::Empty);
        return PlayingSound::Empty;
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // Only the stop actions are used up, and they are called with a delay; completion actions
        // stay in their list for another Start.
        for (const Action& action : std::exchange(stop_action, {})) DelayedCallHandler::Invoke(action, 1);
        return PlayingSound::Empty;
    }
    AudioStreamContainer* const group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) {
        for (const Action& action : std::exchange(stop_action, {})) PlayingSound::Empty.OnStop(action);
        return PlayingSound::Empty;
    }

    PlayingSound sound;
    // The search goes by the name of the first clip, even for a sequence.
    if (!duplicates_allowed && audio_clips[0]) sound = group->GetPlaying(audio_clips[0]->Name());
    if (sound.IsPlaying()) {
        // A sound taken over gets the new volume, pitch, mixer group and looping, but start time
        // and intervals have no effect on it.
        sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
        // A sequence takes the number of repeats, a single sound only whether to loop.
        sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(Loop());
    } else {
        group->OnPrepareNewSound();
        // True for one clip played once without silence. The same clip with 3 repeats, or with an
        // interval, is not first-only.
        const bool firstOnly = audio_clips.size() == 1 && repeats <= 1 && intervals.empty();
        sound = (source ? group->BindStream(source) : group->GetEmpty()).Play(*this, firstOnly);
    }
    AttachCallbacks(sound);
    return sound;
}

void AudioHandler::AttachCallbacks(const PlayingSound& sound) {
    // The lists are emptied as they are read, so a later call attaches only what was added since
    // and no action is attached twice.
    for (const Action& action : std::exchange(complete_action, {})) sound.OnComplete(action);
    for (const Action& action : std::exchange(stop_action, {})) sound.OnStop(action);
}

}  // namespace game
