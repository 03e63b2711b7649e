/*
 * Runs the game under the control of a program that writes commands and reads answers. Each line
 * of input goes to the session, which holds the commands registered before the launch, and its
 * JSON comes back as one line. The end of the input ends the program.
 */
#include <iostream>

#include "app/game.h"
#include "engine/render/renderer.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

constexpr const char* kDescription =
    "Plays Crumple without a window: one command a line on standard input, one line of JSON for each on standard "
    "output. tools/playtest/README.md lists the commands.";

void AddCommands(Session& session) {
    AddTimeCommands(session);
    AddShellCommands(session);
    AddBattleCommands(session);
    AddPlatformCommands(session);
    AddPictureCommands(session);
    AddInputCommands(session);
    AddScreenCommands(session);
    AddCarCommands(session);
    AddEventCommands(session);
    AddSoundCommands(session);
}

int Play(int argc, char** argv) {
    app::LaunchOptions options;
    bool draw = false;
    bool realTime = false;
    const std::vector<app::Switch> switches{
        {"--draw", "Draws and finishes every frame; otherwise only `shot` draws", &draw},
        {"--real-time", "Follows the wall clock, for play through a relay", &realTime},
    };
    if (!ParseCommandLine(argc, argv, kDescription, options, switches)) return EXIT_SUCCESS;
    // Set after parsing, since the command line may have changed the data folder.
    options.logFile = options.dataFolder / "crumple.log";

    app::Game game{options};
    if (draw) engine::Renderer::DrawEveryFrame();
    Session session{realTime};
    AddCommands(session);
    game.Launch();
    for (std::string line; std::getline(std::cin, line);) {
        // The endl flushes, so a caller waiting on a pipe gets each answer at once. Bytes that are
        // not valid UTF-8 are replaced, where dump would otherwise throw.
        std::cout << session.Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return app::RunProgram(playtest::Play, argc, argv); }
