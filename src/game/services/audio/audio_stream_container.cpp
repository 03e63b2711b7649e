/*
 * Keeps a group's streams in `elements`: pooled ones, whose sources sit on `src_parent` and are
 * used again, and bound ones on a caller's source, which leave when they stop. Changes of volume,
 * mute or time scale handling are stored here and then pushed to the streams through
 * `UpdateStreams`. Loops that stop sounds run over a copy of the list, and events let outside
 * listeners add sounds of their own to the counts.
 */
#include "game/services/audio/audio_stream_container.h"

#include "engine/scene/world.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/qel_debug.h"
#include "game/services/audio/audio_stream.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

// Members are set in the order the class declares them, so `stream_type_name` is ready for the
// preference keys. A saved volume is clamped to 0..1, and 1 is the default.
AudioStreamContainer::AudioStreamContainer(std::string name, const AudioGroupSettings& settings)
    : Solo(settings.isSoloGroup),
      stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(World::Create("[" + stream_type_name + "] AudioSources")),
      volume(Clamp01(Preferences::GetFloat(settings_volume_pref + stream_type_name, 1))),
      mute(Preferences::GetInt(settings_muted_pref + stream_type_name) == 1) {
    World::Keep(*src_parent);
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) SaveVolume(value);
    volume = value;
    UpdateStreams();
    Utils::Try("Audio group " + stream_type_name, [&] { OnGroupVolumeChanged.Raise(VolumeMultiplierForStreams()); });
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    if (duration <= 0) return SetVolume(value, save_prefs);
    // The target is saved at once; the steps of the fade pass false and save nothing.
    if (save_prefs) SaveVolume(value);
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(value), duration));
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    constexpr float kStepSeconds = 0.2f;
    // From 1 to 0 over 2 seconds: 0.1 every 0.2 seconds, the first step at once.
    const float step = std::abs(volume - target) / duration * kStepSeconds;
    while (volume != target) {
        SetVolume(MoveTowards(volume, target, step), false);
        co_await RealSeconds(kStepSeconds);
    }
}

void AudioStreamContainer::SaveVolume(float value) const {
    Preferences::SetFloat(settings_volume_pref + stream_type_name, value);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Preferences::SetInt(settings_muted_pref + stream_type_name, mute);
        NextFrameCall::SavePrefs();
    }
    // Streams first, so that the listeners find the sources already switched.
    UpdateStreams();
    OnGroupMuted.Invoke(mute);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    handle_time_scale = handle;
    // Needed when switching off: `WaitForEndAudio` renews the pitch only while this is on, so a
    // slowed sound would stay slow.
    UpdateStreams();
}

void AudioStreamContainer::UpdateStreams() const {
    for (const auto& stream : elements) stream->FollowGroup();
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    // An empty name means any sound to the listeners, so it must not reach them from here.
    if (snd_name.empty()) return 0;
    QelDebugExtensions::Log(QelDebug::Audio, "StopSound {} with fade {}", snd_name, fade_duration);
    int count = 0;
    for (const auto& stream : PlayingStreams()) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        // A sound that only begins to fade is counted as well.
        stream->Stop(fade_duration);
        ++count;
    }
    return Count(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const int count = static_cast<int>(elements.size());
    for (const auto& stream : PlayingStreams()) stream->Stop(fade_duration);
    Count(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    const auto plays = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
    // Listeners are asked only if no stream here matches.
    return !snd_name.empty() && (std::ranges::any_of(elements, plays) || Count(OnSoundPlayingRequest, snd_name, 0) > 0);
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return !PlayingStreams().empty() || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound{*stream};
    }
    return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : PlayingStreams()) sounds.emplace_back(*stream);
    return sounds;
}

// Must run before the new sound starts, or that one would be stopped too. A sound with completion
// listeners plays on, since `Stop` would drop them uncalled.
void AudioStreamContainer::OnPrepareNewSound() {
    if (!Solo) return;
    int count = static_cast<int>(elements.size());
    for (const auto& stream : PlayingStreams()) {
        if (!stream->OnComplete) {
            stream->Stop();
            continue;
        }
        --count;
        Log::Error("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                   stream_type_name, stream->GetClipName());
    }
    Count(OnStopSound, {}, count);
}

// Gives an idle stream without reserving it: until `Play` is called, the next call returns the
// same one. Streams on a caller's source are passed over.
AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        if (Owns(*stream) && !stream->IsPlaying()) return *stream;
    }
    if (kWarnsOfBigPools && elements.size() > 15) WarnOfBigPool();
    QelDebugExtensions::Log(QelDebug::Audio, "Creating new stream on group {}", stream_type_name);
    // A source on `src_parent` is what makes the new stream count as pooled.
    return BindStream(src_parent->Add<AudioSource>());
}

void AudioStreamContainer::WarnOfBigPool() const {
    std::string message = "Too many [" + std::to_string(elements.size()) + "] sound streams are created for " +
                          stream_type_name + " group.\nIt is recommended to take measures to reduce their number.\n" +
                          "List active streams now:\n";
    for (size_t index = 0; index < elements.size(); ++index) {
        const AudioStream& stream = *elements[index];
        if (Owns(stream) && !stream.IsPlaying()) message += std::to_string(index) + ". " + stream.GetClipName() + "\n";
    }
    Log::Error("{}", message);
}

// The shared pointer keeps the returned reference good when the list grows.
AudioStream& AudioStreamContainer::BindStream(Ref<AudioSource> source) {
    return *elements.emplace_back(std::make_shared<AudioStream>(source, *this));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&](const auto& element) { return element.get() == &stream; });
}

// False also when the source is gone, so `Stop` then removes even a pooled stream from the group.
bool AudioStreamContainer::Owns(const AudioStream& stream) const { return stream.IsAttachedTo(*src_parent); }

AudioStreamContainer::Streams AudioStreamContainer::PlayingStreams() const {
    Streams playing;
    std::ranges::copy_if(elements, std::back_inserter(playing), &AudioStream::IsPlaying);
    return playing;
}

// Each listener may raise the same counter: 2 stopped here and 1 by a listener give 3.
int AudioStreamContainer::Count(const CounterCallback& event, std::string_view snd_name, int count) const {
    Utils::Try("Audio group " + stream_type_name, [&] { event.Raise(snd_name, count); });
    return count;
}

}  // namespace game
