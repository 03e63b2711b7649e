/*
 * Turns names or clips into AudioHandler requests and holds the groups that play them, along with
 * the master volume. Init has to come first, because a request finds its group by index when it
 * starts. `valid_play` is the shared gate for new sounds: a covered screen closes it, and loading
 * progress or the end of loading opens it. Refused requests come back as empty handlers, so call
 * chains need no checks.
 */
#include "game/services/audio/audio_controller_base.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/canvas_constructor.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

// The same index as StreamGroup::MUSIC.
constexpr int kMusicGroup = 2;

// The threshold is wider than IsMuted, which wants exactly 0: at a volume of 0.005 the adverts are
// silent though the game does not count as muted.
void MatchAdvertSound() { AdsInterop::SetMuteSounds(Audio::volume < 0.01f); }

// An empty handler can still be configured and started; it plays nothing and hands its callbacks
// to the empty sound.
AudioHandler Refuse(std::string_view reason) {
    QelDebugExtensions::Error(QelDebug::Audio, reason);
    return AudioHandler{};
}

// Splits the entries into clips and the silence before them. {"a", "||0.5", "||0.5", "b", "||2"}
// gives the clips a and b with the intervals 0, 1 and 2.
AudioHandler Queue(const std::vector<std::string>& entries) {
    std::vector<Clip> clips;
    std::vector<float> intervals;
    float pause = 0;
    for (const std::string& entry : entries) {
        if (entry.starts_with(AudioControllerBase::PAUSE)) {
            // Pauses in a row add up, and one that is not a number counts as 0.
            pause += ParseNumber<float>(entry.substr(AudioControllerBase::PAUSE.size())).value_or(0);
        } else if (const Clip clip = AudioControllerBase::GetSound(entry)) {
            // Pushed together with the clip to keep the indexes aligned. A name without a sound is
            // passed over, and the pause before it carries on to the next clip.
            intervals.push_back(std::exchange(pause, 0));
            clips.push_back(clip);
        }
    }
    if (clips.empty()) {
        return Refuse(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(entries, ", ")));
    }
    // Silence after the last clip makes one interval more than there are clips.
    if (pause > 0) intervals.push_back(pause);
    return AudioHandler{clips}.Intervals(intervals);
}

template <typename Item>
std::vector<Item> OneOf(const std::vector<Item>& items) {
    // An empty list is passed through, so that Play reports it and Pick is not asked to choose
    // from nothing.
    return items.empty() ? items : std::vector{Random::Pick(items)};
}

// `request` is a temporary of the caller that ends with its return statement, so no reference to
// it may be kept.
PlayingSound StartOnce(AudioHandler& request, float volume, bool loop) {
    return request.Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

// To be run once, as it appends to `groups` and adds a progress listener.
void AudioControllerBase::Init() {
    SetVolume(Preferences::GetFloat(main_volume_settings_pref, 1), false);
    Pause(false);
    // SetVolume leaves the adverts alone when it does not save, so they are matched here.
    MatchAdvertSound();
    for (const AudioGroupSettings& settings : QelSettings::settings().audio_groups) {
        // The size before the push is the index of the new group.
        const std::string name = AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size()));
        groups.push_back(std::make_unique<AudioStreamContainer>(name, settings));
    }
    ReleaseOnChangeScene(true);
    SceneLoaderBase::OnLoadProgressChange.Add([](float progress) { valid_play = progress > 0.5f; });
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
    if (sound.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
    if (sound.size() > 1) return Queue(sound);
    const Clip clip = GetSound(sound[0]);
    // A single unknown name gives an empty request without an error being logged here.
    return clip ? AudioHandler{{clip}} : AudioHandler{};
}

AudioHandler AudioControllerBase::Play(std::vector<Clip> clip) {
    if (clip.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!");
    // Only the first clip has to exist; later ones are not checked.
    if (!clip[0]) return Refuse("You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler{std::move(clip)};
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) { return Play(OneOf(sound)); }

AudioHandler AudioControllerBase::PlayRandom(const std::vector<Clip>& clip) { return Play(OneOf(clip)); }

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return StartOnce(Play({name}).LikeMusic(), volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const Clip& clip, float volume, bool loop) {
    return StartOnce(Play(std::vector{clip}).LikeMusic(), volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    return StartOnce(Play({snd_name}).LikeVoice(), volume_override, loop);
}

float AudioControllerBase::GetVolume() { return Audio::volume; }

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    Audio::volume = Clamp01(volume);
    // A change that is not saved does not reach the adverts either.
    if (!save_prefs) return;
    Preferences::SetFloat(main_volume_settings_pref, Audio::volume);
    MatchAdvertSound();
}

void AudioControllerBase::Pause(bool param) { Audio::paused = param; }

bool AudioControllerBase::IsPaused() { return Audio::paused; }

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (const auto& group : groups) group->Mute(mute, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
    // With no groups all_of is true, so the answer is false before Init.
    return !IsMuted() && !std::ranges::all_of(groups, &AudioStreamContainer::IsMuted);
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    int count = 0;
    for (const auto& group : groups) count += group->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) group->Release();
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // Removed first, so that enabling twice still leaves one subscription.
    SceneLoaderBase::OnScreenObscured.Remove(OnScreenObscured);
    if (enabled) SceneLoaderBase::OnScreenObscured.Add(OnScreenObscured);
}

void AudioControllerBase::OnScreenObscured() {
    // What plays is released before the gate closes; music goes on.
    ReleaseLeaveMusic();
    valid_play = false;
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(
        groups, [&](const auto& group) { return group->IsSoundPlaying(snd_name, searchInWholeSequence); });
}

bool AudioControllerBase::IsValidPlay() {
    // The query itself reopens the gate once no level is loading, so a transition that loads
    // nothing does not keep sounds shut out. During a load only progress above 0.5 opens it.
    valid_play |= !SceneLoaderBase::IsLoadingLevel();
    return valid_play;
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    AudioStreamContainer* group = nullptr;
    // at() throws for an index out of range, negative ones included, and `group` then stays null.
    Utils::Try("Audio Groups are not initialized!", [&] { group = groups.at(index).get(); });
    return group;
}

// The pointers do not own the containers. Each container sits behind a unique_ptr, so its address
// holds when `groups` grows.
std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    std::vector<AudioStreamContainer*> all;
    for (const auto& group : groups) all.push_back(group.get());
    return all;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    std::vector<AudioStreamContainer*> found = GetGroups();
    std::erase_if(found, [=](const AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
    return found;
}

Clip AudioControllerBase::GetSound(std::string_view snd_name) { return LocalizationManager::GetSound(snd_name); }

void AudioControllerBase::AddMuteMusicToHiddenMenu(ui::Box& parent) {
    AudioStreamContainer* const music = GetGroup(kMusicGroup);
    if (!music) return;
    // The toggle shows the opposite of the mute, hence both negations. The change is not saved.
    CanvasConstructor::AddToggle(parent, "Enable Music", !music->IsMuted(),
                                 [=](auto&, bool on) { music->Mute(!on, false); });
}

}  // namespace game
