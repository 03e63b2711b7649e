/*
 * Gives the audio service an interface in terms of StreamGroup instead of bare indexes. Calls that
 * name a group go through GetGroup to its container, while the state stays in the base class. The
 * helpers in the two namespaces forward to the same calls.
 */
#pragma once

#include "game/services/audio/audio_controller_base.h"

namespace game {

// The values are indexes into the groups that Init makes, so they must follow the order of
// `audio_groups` in the settings.
enum class StreamGroup { FX = 0, VOICE = 1, MUSIC = 2 };

/// The audio service in the game's own terms.
class AudioController : public AudioControllerBase {
public:
    using AudioControllerBase::GetGroup, AudioControllerBase::IsSoundPlaying, AudioControllerBase::Release,
        AudioControllerBase::StopSound;

    struct Options {
        // A negative value counts as 1.
        float volume_override = 1;
        bool loop = false;
        float pitch = 1;
        // Seconds of silence, the entry at index i coming before clip i.
        std::vector<float> intervals;
        // The source to play on; null lets the group supply a stream.
        engine::Ref<engine::AudioSource> source;
        AudioHandler::Action complete;
    };

    static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(std::vector<engine::Clip> clips, StreamGroup group, const Options& options);

    /// Throws when the project has no such group.
    static AudioStreamContainer& GetGroup(StreamGroup group);
    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    // Lasts for this run only, as it is not saved.
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume, false); }
    static void SetStreamsVolume(float volume, bool is_music);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings);
    // True means audible, so the flag is inverted for the mute; the choice is saved.
    static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
    static int StopSound(std::string_view snd_name, StreamGroup group);
    static void Release(StreamGroup group) { GetGroup(group).Release(); }
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);
};

namespace Common {

inline bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
inline bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo; }
inline float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
// Reads the mute of MUSIC or FX, not of the group asked about: a VOICE group that is not
// music-like answers with the state of FX.
inline bool IsGroupSettingsMuted(StreamGroup group) {
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}

}  // namespace Common

namespace AudioHandlerExtensions {

inline AudioHandler& Group(AudioHandler& handler, StreamGroup group) { return handler.Group(static_cast<int>(group)); }
inline AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }

}  // namespace AudioHandlerExtensions
}  // namespace game
