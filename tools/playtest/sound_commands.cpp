#include "engine/audio/audio.h"
#include "tools/playtest/commands.h"

namespace playtest {

void AddSoundCommands(Session& session) {
    session.AddCommand("record", [](const Arguments&, Json&) { engine::Audio::StartRecording(); });
    session.AddCommand("save-recording",
                       [](const Arguments& args, Json&) { engine::Audio::SaveRecording(args.Text(0)); });
}

}  // namespace playtest
