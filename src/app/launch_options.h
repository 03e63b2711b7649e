#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {

/// What the command line says about one run of the game.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;  ///< Empty for none.
    std::filesystem::path logFile;       ///< Of the warnings and errors; empty for none.
    std::vector<std::string> settings;   ///< Each KEY=VALUE.
    uint64_t seed = 1;
    engine::IVec2 size{1280, 720};
    bool windowed = false;  ///< Otherwise nothing is shown, and input comes only from a tool.
    bool fullScreen = false;
};

/// An option without a value that one program adds to the common ones.
struct Switch {
    std::string name;
    std::string help;
    bool* value;
};

/// Changes `options` as the arguments say. False when they only asked for the help, which has then been printed.
/// Throws for arguments that are not understood. Without a default for it, the data folder must be given.
bool ParseCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                      const std::vector<Switch>& switches);

/// Runs a program's main function. What it throws ends the program with one line and a status of 1.
int RunProgram(int (*program)(int, char**), int argc, char** argv);

}  // namespace app
