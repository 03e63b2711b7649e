/*
 * Maps StreamGroup values to the base class's group indexes and fills in the request chain,
 * keeping no state of its own.
 */
#include "game/services/audio/audio_controller.h"

namespace game {

using namespace engine;

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return Play({snd_name}).Group(static_cast<int>(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(std::vector<Clip> clips, StreamGroup group, const Options& options) {
    // A null `options.source` leaves the choice of stream to the group.
    return Play(std::move(clips))
        .Group(static_cast<int>(group))
        .Volume(options.volume_override)
        .Loop(options.loop)
        .Pitch(options.pitch)
        .Intervals(options.intervals)
        .OnComplete(options.complete)
        .Start(options.source);
}

// The index is checked by at(), which throws, whereas the base's GetGroup answers null. The
// reference outlasts the temporary vector, because the base class owns the containers.
AudioStreamContainer& AudioController::GetGroup(StreamGroup group) { return *GetGroups().at(static_cast<int>(group)); }

void AudioController::SetStreamsVolume(float volume, bool is_music) {
    // Goes by IsMusicLike and not by StreamGroup, so several groups may change at once. Nothing is
    // saved.
    is_music ? SetMusicVolume(volume, false) : SetSoundsVolume(volume, false);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group).Mute(param, save_settings);
}

int AudioController::StopSound(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).StopSound(snd_name, 0);
}

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name, true);
}

}  // namespace game
