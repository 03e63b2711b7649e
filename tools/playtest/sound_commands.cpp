/*
 * Starts and saves audio recordings by command, and reports the state of the music group when the
 * session's observers run.
 */
#include "engine/audio/audio.h"
#include "game/services/audio/audio_controller.h"
#include "tools/playtest/commands.h"

namespace playtest {

void AddSoundCommands(Session& session) {
    session.AddCommand("record", [](const Arguments&, Json&) { engine::Audio::StartRecording(); });
    // Text(0) throws when no name is given, before anything is saved.
    session.AddCommand("save-recording",
                       [](const Arguments& args, Json&) { engine::Audio::SaveRecording(args.Text(0)); });
    session.AddObserver([](Json& answer) {
        const game::AudioStreamContainer& music = game::AudioController::GetGroup(game::StreamGroup::MUSIC);
        answer["music"] = music.IsSoundPlayingAny();
        answer["music_muted"] = music.IsMuted();
    });
}

}  // namespace playtest
