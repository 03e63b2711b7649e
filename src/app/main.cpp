/*
 * Plays the game in a window: defaults are filled in, the command line changes them, and frames
 * run until a quit is requested. Play runs inside RunProgram, so an exception from any of these
 * steps becomes an error line and a failing status.
 */
#include <random>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/scene/frame_loop.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace {

app::LaunchOptions DefaultOptions() {
    app::LaunchOptions options{.dataFolder = platform::DataFolder::Default(),
                               .logFile = platform::UserFolder("XDG_STATE_HOME", ".local/state") / "crumple.log",
                               .seed = std::random_device{}(),
                               .windowed = true};
    const std::filesystem::path playerFile = platform::Settings::PlayerFile();
    // With an error code `exists` does not throw; a file that cannot be looked up counts as
    // absent.
    if (std::error_code error; exists(playerFile, error)) options.settingsFile = playerFile;
    return options;
}

int Play(int argc, char** argv) {
    app::LaunchOptions options = DefaultOptions();
    const std::vector<app::Switch> switches{
        {"--full-screen", "Starts in full screen; F11 switches", &options.fullScreen}};
    if (!ParseCommandLine(argc, argv, "Crumple, a car-crash driving game.", options, switches)) return EXIT_SUCCESS;

    app::Game game{options};
    game.Launch();
    // The pacer is made after Launch, so its clock does not start with the loading.
    for (app::FramePacer pacer; !engine::FrameLoop::IsQuitRequested();) {
        engine::FrameLoop::RunFrame(pacer.WaitForNextFrame());
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(Play, argc, argv); }
