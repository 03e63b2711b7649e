#include "platform/storage/data_folder.h"

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path folder;

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Writes beside the file and renames over it. On failure errno says why.
bool Replace(const fs::path& path, std::string_view bytes) {
    const std::string draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool replaced = WriteAll(file, bytes) && fdatasync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    const int reason = errno;
    close(file);
    if (!replaced) unlink(draft.c_str());
    errno = reason;
    return replaced;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByTheWrite;
    fs::create_directories(path.parent_path(), reportedByTheWrite);
    if (Replace(path, bytes)) return true;
    engine::Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
}

fs::path SetAside(const fs::path& path) {
    std::error_code ignored;
    fs::path aside = path.string() + ".damaged";
    for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged{}", path.string(), n);
    fs::rename(path, aside, ignored);
    return aside;
}

fs::path UserFolder(const char* variable, std::string_view fallback) {
    const char* const base = std::getenv(variable);
    if (base && fs::path{base}.is_absolute()) return fs::path{base} / "crumple";
    const char* const home = std::getenv("HOME");
    return fs::path{home ? home : "."} / fallback / "crumple";
}

fs::path DataFolder::Default() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

void DataFolder::Open(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error{fmt::format("cannot write to the data folder {}: {}", path.string(), error.message())};
    folder = fs::absolute(path);
}

const fs::path& DataFolder::Path() {
    if (folder.empty()) throw std::logic_error{"the data folder has not been opened"};
    return folder;
}

std::optional<fs::path> DataFolder::File(std::string_view name) {
    constexpr std::string_view kForbidden{"/\\\0", 3};
    if (name.empty() || name == "." || name == ".." || name.find_first_of(kForbidden) != name.npos) return std::nullopt;
    return Path() / name;
}

}  // namespace platform
