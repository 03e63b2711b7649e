/*
 * Runs the game as a child process and steers it with lines of text, each answered by a line of
 * JSON. The constructors return when the menu is up; Load then starts a level, and Drive, which
 * needs a loaded level, sets the car going. Memory is read from outside, through /proc.
 */
#include "bench/game_process.h"

#include <fstream>

#include <fmt/format.h>

namespace bench {
namespace {

std::vector<std::string> Command(const std::filesystem::path& dataFolder, std::vector<std::string> switches) {
    // The program has to be the first element, so these go in front of the caller's switches.
    switches.insert(switches.begin(), {test::Program("crumple-playtest"), "--data-dir", dataFolder});
    return switches;
}

}  // namespace

// _folder is declared before _process, so it exists by the time its path enters the command.
GameProcess::GameProcess(std::vector<std::string> switches)
    : _process(Command(_folder.Path(), std::move(switches)), {.captureErrors = true}) {
    Do("until-scene Menu");
}

GameProcess::GameProcess(const std::filesystem::path& dataFolder, std::vector<std::string> switches)
    : _process(Command(dataFolder, std::move(switches)), {.captureErrors = true}) {
    Do("until-scene Menu");
}

nlohmann::json GameProcess::Do(const std::string& command) {
    _process.WriteLine(command);
    // Any other line is the game's log.
    std::string line;
    while (!line.starts_with('{')) line = _process.ReadLine().value();
    const nlohmann::json answer = nlohmann::json::parse(line);
    if (!answer["ok"]) throw std::runtime_error{command + ": " + answer["error"].get<std::string>()};
    return answer;
}

nlohmann::json GameProcess::Load(const content::LevelInfo& level) {
    // A Wheel level is played as Time, whatever its own mode says.
    const auto mode = level.kind == content::LevelKind::Wheel ? game::CompetitionType::Time : level.mode;
    return Do(fmt::format("level {} {} vaz2109 {}", level.Name(), ToString(mode), level.HasBots() ? 7 : 0));
}

void GameProcess::Drive(const content::LevelInfo& level) {
    Do(level.HasBots() ? "autopilot on" : "key Up down");
    while (level.HasBots() && !Do("look")["battle"]["started"]) Do("wait 1");
    Do("wait 3");
}

double GameProcess::StatusMebibytes(std::string_view key) const {
    std::ifstream status{fmt::format("/proc/{}/status", _process.Id())};
    double kibibytes = 0;
    // The number follows its key: "VmHWM: 204800 kB" gives 200 MiB. A key that is not found gives
    // 0.
    for (std::string word; status >> word;) {
        if (word == key) status >> kibibytes;
    }
    return kibibytes / 1024;
}

}  // namespace bench
