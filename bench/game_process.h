#pragma once

#include <nlohmann/json.hpp>

#include "content/levels/levels.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace bench {

/// The whole game at 1280 x 720, in a process of its own so that its memory can be told.
class GameProcess {
public:
    /// Returns once the menu is shown. The switches go to crumple-playtest.
    explicit GameProcess(std::vector<std::string> switches = {});
    /// On a data folder of the caller's, which outlives it.
    GameProcess(const std::filesystem::path& dataFolder, std::vector<std::string> switches);

    /// The answer to a command of crumple-playtest; throws when it fails.
    nlohmann::json Do(const std::string& command);
    /// With seven bots where it has any.
    nlohmann::json Load(const content::LevelInfo& level);
    /// Drives off, and on to about the first hits.
    void Drive(const content::LevelInfo& level);

    double Mebibytes() const { return StatusMebibytes("VmRSS:"); }
    double PeakMebibytes() const { return StatusMebibytes("VmHWM:"); }

private:
    double StatusMebibytes(std::string_view key) const;

    test::TempFolder _folder;
    test::ChildProcess _process;
};

}  // namespace bench
