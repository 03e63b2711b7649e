/*
 * Brings one run of the game up in a fixed order and takes it down again. The constructor goes
 * from the log file to the settings, the data folder, the saved goods, the random seed and the
 * screen size. It then opens a window if one is wanted, and installs the modules and the content
 * last. Launch hands the start-up entries to the frame loop, which the destructor shuts down.
 */
#include "app/game.h"

#include <fmt/ranges.h>

#include "app/startup_entries.h"
#include "content/catalogue.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "engine/window/window.h"
#include "game/framework/views/startup_notices.h"
#include "game/garage/saved_goods.h"
#include "platform/device/device.h"
#include "platform/realtime/realtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace app {

using namespace engine;
using namespace platform;

namespace {

// The file is applied before the assignments, so a KEY=VALUE from the command line is set after
// the file's value for the same key.
void ApplySettings(const LaunchOptions& options) {
    if (!options.settingsFile.empty()) {
        const std::vector<std::string> setAside = Settings::ApplyFile(options.settingsFile);
        if (!setAside.empty()) {
            game::StartupNotices::Add("settings_set_aside",
                                      "These settings could not be used, so their defaults are kept:",
                                      fmt::format("{}", fmt::join(setAside, ", ")));
        }
    }
    for (const std::string_view assignment : options.settings) {
        // The first '=' splits: "a=b=c" sets "a" to "b=c", and "a=" passes an empty value.
        const size_t equals = assignment.find('=');
        if (equals == assignment.npos) throw SettingsError{"--set needs KEY=VALUE, not " + std::string{assignment}};
        Settings::Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

void OpenWindow(const LaunchOptions& options) {
    Window::Open({.title = "Crumple", .size = options.size, .fullScreen = options.fullScreen});
    Renderer::DrawEveryFrame();
    Audio::OpenSpeakers();
}

/// Within a stage of the frame, modules run in this order.
void InstallModules() {
    Input::Install();
    Tween::Install();
    ui::Install();
    Physics::Install();
    Device::Install();
    Realtime::Install();
    Renderer::Install();
    Audio::Install();
}

}  // namespace

Game::Game(const LaunchOptions& options) {
    if (!options.logFile.empty()) Log::OpenFile(options.logFile);
    ApplySettings(options);
    DataFolder::Open(options.dataFolder);
    game::SavedGoods::OpenAtStart();
    Random::Seed(options.seed);
    Screen::SetSize(options.size);
    // Without a window the speakers stay closed too, but the modules below are installed either
    // way.
    if (options.windowed) OpenWindow(options);
    InstallModules();
    content::RegisterContent();
}

Game::~Game() { FrameLoop::Shutdown(); }

void Game::Launch() { FrameLoop::Launch(StartupEntries()); }

}  // namespace app
