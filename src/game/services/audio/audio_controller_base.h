#pragma once

#include <string>
#include <vector>

#include "game/services/audio/audio_handler.h"
#include "game/services/audio/audio_stream_container.h"

namespace engine::ui {
class Box;
}

namespace game {

/// Plays music and the sounds of screens and events by name, in groups. Cars and levels have their own emitters.
class AudioControllerBase {
public:
    static constexpr const char* main_volume_settings_pref = "QelMainVolume";
    /// Among the names of a sequence, "||0.5" is half a second of silence.
    static constexpr std::string_view PAUSE = "||";

    /// Start-up entry: applies the stored master volume, and makes the groups.
    static void Init();

    static AudioHandler Play(const std::vector<std::string>& sound);
    static AudioHandler Play(std::initializer_list<std::string> sound) { return Play(std::vector(sound)); }
    static AudioHandler Play(std::vector<engine::Clip> clip);
    static AudioHandler PlayRandom(const std::vector<std::string>& sound);
    static AudioHandler PlayRandom(const std::vector<engine::Clip>& clip);
    /// These three start at once, or take over the sound of that name that is playing.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(const engine::Clip& clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    /// The master volume, 0..1.
    static float GetVolume();
    static void SetVolume(float volume, bool save_prefs);
    static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted() { return GetVolume() == 0; }
    static void Pause(bool param);
    static bool IsPaused();

    static void SetSoundsVolume(float volume, bool save_prefs);
    static void SetMusicVolume(float volume, bool save_prefs);
    static void MuteAllStreams(bool mute, bool save_prefs);
    static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
    static bool IsEnabledSounds();

    /// Returns how many it stopped.
    static int StopSound(std::string_view snd_name, float fade_duration = 0);
    static void Release(bool leave_music);
    static void ReleaseLeaveMusic() { Release(true); }
    /// Whether all but music stops when a transition covers the screen. It does from the start.
    static void ReleaseOnChangeScene(bool enabled);
    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = true);
    /// False from when a transition covers the screen until the next scene is half loaded: no sound starts then.
    static bool IsValidPlay();

    /// Null, and logged, when there is no such group.
    static AudioStreamContainer* GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
    static engine::Clip GetSound(std::string_view snd_name);

    static void AddMuteMusicToHiddenMenu(engine::ui::Box& parent);

private:
    static void OnScreenObscured();

    static inline std::vector<std::unique_ptr<AudioStreamContainer>> groups;
    static inline bool valid_play = true;
};

}  // namespace game
