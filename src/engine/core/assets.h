#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// The files that ship with the game. Names are relative to assets/.
class Assets {
public:
    /// Beside an installed program, or else in the source tree.
    static const std::filesystem::path& Folder();
    static bool Exists(std::string_view name);
    /// Throws when the file is missing: the game is not whole without it.
    static std::string Read(std::string_view name);
    /// The names of the files in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
