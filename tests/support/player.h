#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace test {

using Json = nlohmann::json;

/// The player's car, in the answer to `look`.
inline Json OwnCar(const Json& look) {
    for (const Json& car : look["cars"]) {
        if (car["player"]) return car;
    }
    throw std::runtime_error{"the player has no car"};
}

/// Somebody playing the real game, in a crumple-playtest process with a data folder of its own.
class Player {
public:
    /// The arguments go to the tool.
    explicit Player(std::vector<std::string> arguments = {});

    /// The answer, whether or not the command worked. Throws when the game has gone.
    Json Try(const std::string& command);
    /// The answer; throws when the command fails.
    template <typename... Args>
    Json Do(fmt::format_string<Args...> format, Args&&... args) {
        return Require(fmt::format(format, std::forward<Args>(args)...));
    }
    Json Look() { return Do("look"); }
    void Wait(double seconds) { Do("wait {}", seconds); }
    /// Taps a control by its path or text, and leaves a moment for the screen to answer.
    void Tap(const std::string& target);
    /// Plays on until `done` holds for what is seen; false when it does not within so many seconds.
    bool WaitUntil(const std::function<bool(const Json& look)>& done, double seconds, double step = 0.5);

    /// Whether any label on screen contains this text.
    bool Sees(const std::string& text);
    /// Whether a finger could press a control with this text, or whose path ends in it.
    bool CanTap(const std::string& target);
    /// Fails the test if the game has logged an error.
    void ExpectNoErrors();

    /// The exit status after an orderly quit.
    int Quit() { return _process->Finish(); }
    void Kill() { _process->Kill(); }
    /// Quits, if the game still runs, and starts it again on the same data folder, with these arguments added.
    void Restart(const std::vector<std::string>& moreArguments = {});

    ChildProcess& Process() { return *_process; }
    const std::filesystem::path& DataFolder() const { return _folder.Path(); }

private:
    Json Require(const std::string& command);

    TempFolder _folder;
    std::vector<std::string> _arguments;
    std::optional<ChildProcess> _process;
};

}  // namespace test
