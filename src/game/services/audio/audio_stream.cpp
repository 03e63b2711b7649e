/*
 * Plays one sound at a time on a source: a single clip, or a list of clips run by a routine.
 * `Play` gives each sound a new life id, and a sound that reaches its watched end goes through
 * `CompleteStream` to `Stop`, which clears the state and tells the stop listeners. The sound's own
 * volume, mute and pitch are kept apart from the source; `FollowGroup` combines them with the
 * group's.
 */
#include "game/services/audio/audio_stream.h"

#include "engine/core/clock.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/core/qel_settings.h"
#include "game/services/audio/audio_handler.h"
#include "game/services/audio/audio_stream_container.h"

namespace game {

using namespace engine;

namespace {

std::string NamesOf(const std::vector<Clip>& clips) {
    std::string names;
    for (const Clip& clip : clips) names += (names.empty() ? "" : ", ") + (clip ? clip->Name() : "null");
    return names;
}

}  // namespace

// Three seconds at pitch 1.5 take 2. The lower bound keeps a pitch of 0 from dividing by zero: the
// result is then 3000.
float AudioStream::AtPitch(float seconds, float pitch) {
    constexpr float kSlowest = 0.001f;
    return seconds / std::max(std::abs(pitch), kSlowest);
}

AudioStream::AudioStream(Ref<AudioSource> source, AudioStreamContainer& group) : src(source), container(group) {
    src->playOnEnable = false;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        QelDebugExtensions::Error(QelDebug::Audio, "Play is called on null AudioSource");
        return PlayingSound::Empty;
    }
    // The new id leaves handles to an earlier sound on this stream dead.
    _sound.emplace();
    paused = mute_self = false;
    volume_self = handler.volume;
    pitch_self = handler.pitch;
    src->Stop();
    src->ignoreListenerPause = handler.ignore_pause;
    src->output = handler.mixer_group;
    // A sequence repeats in its routine; a looping source would never let `WaitForEndAudio`
    // return.
    src->loop = firstOnly && handler.Loop();
    FollowGroup();

    if (firstOnly) {
        PlayClip(handler);
    } else {
        sequence_playing = {handler.audio_clips, handler.intervals, handler.CalculateFullLength(), handler.repeats};
        QelDebugExtensions::Log(QelDebug::Audio, "Playing sequence {}", NamesOf(handler.audio_clips));
        _sequence = CoroutineHandler::Start(PlaySequence());
    }
    return PlayingSound{*this};
}

void AudioStream::PlayClip(const AudioHandler& handler) {
    src->clip = handler.audio_clips.at(0);
    // A start past the end wraps round: 10 in a clip of 4 seconds gives 2.
    if (handler.start_time > 0 && src->clip) src->SetTime(std::fmod(handler.start_time, src->clip->Length()));
    src->Play();
    if (!src->loop && handler.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
}

Routine AudioStream::PlaySequence() {
    // The clips are copied for use across the waits, but `repeats` is read from the member, which
    // `SetLoops` may change. A count of 3 falls to 2, then 1, and ends after the third pass.
    const AudioSequenceStream steps = *sequence_playing;
    const auto wait = src->ignoreListenerPause ? RealSeconds : Seconds;
    for (;; --sequence_playing->repeats) {
        // The extra round is for the pause after the last clip.
        for (size_t index = 0; index <= steps.clips.size(); ++index) {
            if (index < steps.intervals.size()) co_await wait(steps.intervals[index]);
            if (index == steps.clips.size()) break;
            co_await Until([this] { return !paused; });
            if (src) {
                src->clip = steps.clips[index];
                src->Play();
            }
            co_await WaitForEndAudio();
        }
        if (!src || sequence_playing->repeats == 0 || sequence_playing->repeats == 1) break;
        sequence_playing->repeats = std::max(sequence_playing->repeats, 0);  // For ever stays -1.
    }
    CompleteStream();
}

Routine AudioStream::WaitForEndAudio() {
    // Yields before the first test, so even a null clip takes a frame. A paused source has not
    // ended.
    do {
        co_await NextFrame();
        if (container.HandleTimeScale()) FollowGroup();
    } while (src && (src->IsPlaying() || src->IsPaused()));
}

Routine AudioStream::CompleteAtEnd() {
    co_await WaitForEndAudio();
    CompleteStream();
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor.IsRunning()) sound_stop_monitor = CoroutineHandler::Start(CompleteAtEnd());
}

void AudioStream::Pause(bool pause) {
    if (!src) return QelDebugExtensions::Error(QelDebug::Audio, "Pause is called on null AudioSource");
    if (!IsPlaying()) return QelDebugExtensions::Error(QelDebug::Audio, "Pause is called on non-playing AudioStream");
    paused = pause;
    pause ? src->Pause() : src->Resume();
}

void AudioStream::CompleteStream() {
    if (!IsPlaying()) return;
    // Copied because `Stop` clears the list. The loop touches nothing else of the stream, which
    // may be gone by then if it is not pooled.
    const auto callbacks = OnComplete.GetInvocationList();
    LogClip("Completed");
    Stop();
    for (const auto& callback : callbacks) Utils::Try("Audio On Complete", callback);
}

void AudioStream::Stop() {
    if (!IsPlaying()) return;
    // Leaving the group may drop the last other pointer to this stream.
    const auto keptForItsCallbacks = shared_from_this();
    smooth_volume_change_action.Stop();
    _sequence.Stop();
    sequence_playing.reset();
    KillSoundStopMonitor();
    if (!IsPooled()) container.UnbindStream(*this);
    // Cleared before the listeners run, so a `Stop` from one of them returns at once.
    _sound.reset();
    paused = false;
    if (src) {
        LogClip("Stopped");
        src->Stop();
        src->clip = nullptr;
    } else {
        QelDebugExtensions::Log(QelDebug::Audio, "Stop is called on null AudioSource");
    }
    OnComplete.Clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    if (!src || !IsPlaying()) return Stop();
    // Two seconds of fade with 0.5 left of a single clip become 0.5; a looping source has no end
    // to fit.
    SetSmoothVolume(src->loop ? fade_duration : std::min(fade_duration, GetTimeLeft()), 0, {this, [this] { Stop(); }});
}

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    FollowGroup();
}

void AudioStream::SetSmoothVolume(float duration, float target, PlayingSound::Action callback) {
    smooth_volume_change_action.Stop();
    if (duration > 0) {
        smooth_volume_change_action = CoroutineHandler::Start(Fade(duration, Clamp01(target), std::move(callback)));
        return;
    }
    SetVolume(target);
    callback();
}

Routine AudioStream::Fade(float duration, float target, PlayingSound::Action callback) {
    // From 0.8 to 0.2 over 3 seconds is 0.2 a second. If the source vanishes, the loop ends and
    // the callback still runs.
    const float rate = std::abs(volume_self - target) / duration;
    while (src && volume_self != target) {
        const float seconds = src->ignoreListenerPause ? Clock::UnscaledDelta() : Clock::Delta();
        SetVolume(MoveTowards(volume_self, target, rate * seconds));
        co_await NextFrame();
    }
    callback();
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    FollowGroup();
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    FollowGroup();
}

void AudioStream::OnGroupVolume(float groupVolume) {
    if (src) src->volume = groupVolume * volume_self;
}

// Works from the stored values, so repeated calls do not add up: own volume 0.5, group 0.8 and
// multiplier 0.5 give 0.2 each time.
void AudioStream::FollowGroup() {
    if (!src) return;
    OnGroupVolume(container.VolumeMultiplierForStreams());
    src->mute = mute_self || container.IsMuted();
    src->pitch = pitch_self * (container.HandleTimeScale() && !src->ignoreListenerPause ? Clock::TimeScale() : 1);
}

// In a sequence the count includes the pass now playing. A single clip either loops, with no watch
// for its end, or plays once; 2 and over also log an error.
void AudioStream::SetLoops(int count) {
    if (sequence_playing) {
        sequence_playing->repeats = count;
        return;
    }
    src->loop = count < 0;
    src->loop ? KillSoundStopMonitor() : StartSoundStopMonitor();
    if (count < 2) return;
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!IsPlaying() || !src) return false;
    const auto isNamed = [&](const Clip& clip) { return clip && EqualsIgnoringCase(clip->Name(), clip_name); };
    return searchInWholeSequence && sequence_playing ? std::ranges::any_of(sequence_playing->clips, isNamed)
                                                     : isNamed(src->clip);
}

bool AudioStream::IsPooled() const { return container.Owns(*this); }

int AudioStream::GetLoops() const {
    if (sequence_playing) return sequence_playing->repeats;
    return src && src->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
    if (!IsPlaying() || !src) return PlayingSound::kNoLength;
    // A clip of 6 seconds at position 2 and pitch 2 has 3 - 1 = 2 seconds left.
    return sequence_playing ? sequence_playing->length : GetLength() - AtPitch(src->Time(), pitch_self);
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    return src && src->clip ? AtPitch(src->clip->Length(), pitch_self) : 0;
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !QelSettings::settings().audio_controller_debug) return;
    Log::Write(error ? LogLevel::Error : LogLevel::Info,
               fmt::format("Audio: {} [{}] {}", src ? src->Object().Name() : "source is missing", GetClipName(), msg));
}

}  // namespace game
