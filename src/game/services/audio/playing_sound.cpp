/*
 * Lets callers steer a sound through a value that pairs its stream with the life id taken when the
 * handle is made. Getters ask `IsPlaying` first and fall back to neutral values; setters go
 * through `Apply`, which returns the handle for chaining. As streams are used again, the id is
 * what keeps an old handle from changing a newer sound.
 */
#include "game/services/audio/playing_sound.h"

#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/qel_debug.h"
#include "game/services/audio/audio_controller_base.h"
#include "game/services/audio/audio_stream.h"

namespace game {

using namespace engine;

// Has no stream and warnings off, so changes to it are dropped without a log line.
const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(AudioStream& playing) : stream(playing), _sound(playing.SoundId()), allowWarnings(true) {}

// The source is checked too, so code behind `IsPlaying` may use `stream->src` without a test of
// its own.
AudioStream* PlayingSound::Stream() const { return _sound.IsAlive() && stream && *stream ? stream.Get() : nullptr; }

template <typename Change>
PlayingSound PlayingSound::Apply(Change change) const {
    if (IsPlaying()) {
        change();
    } else if (allowWarnings) {
        QelDebugExtensions::Log(QelDebug::Audio, "Can not access the stream because it is already completed!");
    }
    return *this;
}

bool PlayingSound::IsSequence() const { return IsPlaying() && stream->IsSequence(); }
bool PlayingSound::IsPaused() const { return IsPlaying() && stream->paused; }
float PlayingSound::Volume() const { return IsPlaying() ? stream->volume_self : 1; }
bool PlayingSound::Mute() const { return IsPlaying() && stream->mute_self; }
int PlayingSound::Loops() const { return IsPlaying() ? stream->GetLoops() : 0; }
float PlayingSound::Pitch() const { return IsPlaying() ? stream->pitch_self : 1; }
bool PlayingSound::IgnoreListenerPause() const { return IsPlaying() && stream->src->ignoreListenerPause; }
Clip PlayingSound::Clip() const { return IsPlaying() ? stream->src->clip : nullptr; }
MixerGroupPtr PlayingSound::MixerGroup() const { return IsPlaying() ? stream->src->output : nullptr; }
float PlayingSound::Length() const { return IsPlaying() ? stream->GetLength() : kNoLength; }
float PlayingSound::TimeLeft() const { return IsPlaying() ? stream->GetTimeLeft() : kNoLength; }
float PlayingSound::Time() const { return IsPlaying() ? stream->src->Time() : 0; }

Ref<AudioSource> PlayingSound::TryGetSource() const {
    return IsPlaying() && stream->IsPooled() ? stream->src : nullptr;
}

PlayingSound PlayingSound::Volume(float volume) const {
    // A negative value stands for full volume: -1 sets 1.
    return Apply([&] { stream->SetVolume(volume < 0 ? 1 : volume); });
}

PlayingSound PlayingSound::Mute(bool mute) const {
    return Apply([&] { stream->SetMute(mute); });
}

PlayingSound PlayingSound::Loops(int count) const {
    return Apply([&] { stream->SetLoops(count); });
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    return Apply([&] { stream->SetPitch(pitch); });
}

PlayingSound PlayingSound::MixerGroup(MixerGroupPtr group) const {
    return Apply([&] { stream->SetOutputMixerGroup(group); });
}

PlayingSound PlayingSound::Time(float seconds) const {
    return Apply([&] { stream->src->SetTime(seconds); });
}

PlayingSound PlayingSound::Pause(bool paused) const {
    return Apply([&] { stream->Pause(paused); });
}

// On a dead handle the callback is not called.
PlayingSound PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    return Apply([&] { stream->SetSmoothVolume(duration, target, callback); });
}

PlayingSound PlayingSound::OnComplete(Action action) const {
    // After this, `Apply` on a dead handle only logs, so the action is not added twice.
    if (!IsPlaying()) NextFrameCall::Add(action);
    return Apply([&] { stream->OnComplete.Add(action); });
}

PlayingSound PlayingSound::OnStop(Action action) const {
    if (!IsPlaying()) NextFrameCall::Add(action);
    return Apply([&] { stream->OnStop.Add(action); });
}

void PlayingSound::Stop() const {
    // Goes round `Apply`, so a dead handle is silent.
    if (IsPlaying()) stream->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
    // While the sound fades, the handle is still alive.
    if (IsPlaying()) stream->Stop(fade_duration);
}

Wait PlayingSound::Wait() const {
    // Captures a copy, because the wait may outlive the handle it was asked of.
    return Until([sound = *this] { return !sound.IsPlaying() && AudioControllerBase::IsValidPlay(); });
}

}  // namespace game
