/*
 * Finds the asset folder once and resolves asset names against it for reading, testing and
 * listing.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    // The error code turns a failed lookup into an empty result instead of an exception, and the
    // test also keeps folders out.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file{path, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

const fs::path& Assets::Folder() {
    static const fs::path folder = [] {
        // A program at /usr/bin/game looks in /usr/share/crumple.
        const fs::path installed = ProgramFolder().parent_path() / "share/crumple";
        return fs::is_directory(installed) ? installed : fs::path{CRUMPLE_SOURCE_ASSETS};
    }();
    return folder;
}

bool Assets::Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(Folder() / name, error);
}

std::string Assets::Read(std::string_view name) {
    std::optional<std::string> bytes = ReadFile(Folder() / name);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", (Folder() / name).string()));
    return std::move(*bytes);
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator{Folder() / folder, error}) {
        // The folder stays in front of the name, so an entry can be passed straight to Read.
        if (entry.is_regular_file()) names.push_back((folder / entry.path().filename()).string());
    }
    // Directory iteration promises no order.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
