/*
 * Turns the command line into LaunchOptions and gives programs a common way to fail.
 * ParseCommandLine binds options to the fields of the caller's struct, so whatever the caller put
 * there beforehand serves as the default. Errors leave as exceptions, which RunProgram, wrapped
 * around the whole program, prints to stderr.
 */
#include "app/launch_options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/text.h"

namespace app {
namespace {

// Each side must be from 1 to 8192. A side that is not a number counts as 0, so "0x720",
// "widex720" and "1x2x3" all end in the same error.
engine::IVec2 ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const auto side = [&](const std::string& digits) {
        const int pixels = engine::ParseNumber<int>(digits).value_or(0);
        if (sides.size() == 2 && pixels > 0 && pixels <= kLargest) return pixels;
        throw std::runtime_error{fmt::format("--size needs a value like 1280x720, not \"{}\"", text)};
    };
    return {side(sides.front()), side(sides.back())};
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                      const std::vector<Switch>& switches) {
    CLI::App parser{description, std::filesystem::path{argv[0]}.filename()};
    parser.set_version_flag("--version", CRUMPLE_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->required(options.dataFolder.empty());
    parser.add_option("--settings", options.settingsFile, "A JSON file that changes settings")->type_name("FILE");
    // One value for each --set, so two settings need "--set a=1 --set b=2".
    parser.add_option("--set", options.settings, "Changes one setting; assets/settings/ lists them")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    parser.add_option("--seed", options.seed, "Seeds the game's dice")->type_name("N");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The size of the picture")
        ->type_name("WIDTHxHEIGHT");
    for (const Switch& each : switches) parser.add_flag(each.name, *each.value, each.help);

    try {
        parser.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // Requests for the help or the version arrive as CLI::Success, and `exit` prints their
        // text. Real parse errors are not caught here and go on to the caller.
        parser.exit(request);
        return false;
    }
}

int RunProgram(int (*program)(int, char**), int argc, char** argv) {
    try {
        return program(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path{argv[0]}.filename().string(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
