/*
 * Replaces files by way of a draft: the new bytes go under a name of their own beside the target,
 * are synced, and are then renamed over it. WriteFileAtomically runs both halves in one call,
 * while the holder of a FileDraft decides when, or whether, the second one happens. Damaged files
 * are moved or copied to unused names next to them. DataFolder::Open has to come before Path and
 * File, which read the `folder` it fills, and it also sweeps out drafts whose process is gone.
 */
#include "platform/storage/data_folder.h"

#include <charconv>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path folder;

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part of the bytes, and the loop goes on with the rest. An
        // interrupted one gives -1, counted here as 0, so it is repeated.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Writes and syncs the whole draft. On failure errno says why, and no draft is left.
bool WriteDraft(const fs::path& draft, std::string_view bytes) {
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // Synced before any rename, or a crash could leave the file's name on bytes that never reached
    // the disk.
    const bool written = WriteAll(file, bytes) && fdatasync(file) == 0;
    // close and unlink may change errno, which the caller logs.
    const int reason = errno;
    close(file);
    if (!written) unlink(draft.c_str());
    errno = reason;
    return written;
}

/// The writer of a draft "<file>.<pid>.tmp", or nothing for another name.
std::optional<pid_t> DraftWriter(const fs::path& file) {
    if (file.extension() != ".tmp") return std::nullopt;
    // For "save.json.412.tmp" the stem is "save.json.412" and its extension ".412", so the digits
    // start after the point.
    const std::string number = file.stem().extension().string();
    pid_t writer = 0;
    const char* const end = number.data() + number.size();
    if (number.size() < 2 || std::from_chars(number.data() + 1, end, writer).ptr != end) return std::nullopt;
    return writer;
}

// Signal 0 only tests for the process. ESRCH alone says that it is gone; a refusal such as EPERM
// means that it exists, and its draft stays.
bool IsRunning(pid_t process) { return process == getpid() || kill(process, 0) == 0 || errno != ESRCH; }

/// Drafts whose writer was killed before it could rename or remove them.
void RemoveStaleDrafts(const fs::path& root) {
    std::error_code error;
    int removed = 0;
    for (auto file = fs::recursive_directory_iterator{root, error};
         !error && file != fs::recursive_directory_iterator{}; file.increment(error)) {
        const std::optional<pid_t> writer = DraftWriter(file->path());
        std::error_code ignored;
        if (writer && !IsRunning(*writer) && file->is_regular_file(ignored))
            removed += fs::remove(file->path(), ignored);
    }
    if (removed > 0) engine::Log::Info("Removed {} drafts that were left unfinished", removed);
}

}  // namespace

std::optional<FileDraft> FileDraft::Write(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByTheWrite;
    fs::create_directories(path.parent_path(), reportedByTheWrite);
    // In the target's own folder, since rename cannot cross file systems.
    FileDraft draft{path, fmt::format("{}.{}.tmp", path.string(), getpid())};
    // A folder in the file's place would only refuse the rename, when it is too late to take the draft back.
    if (fs::is_directory(path, reportedByTheWrite)) {
        errno = EISDIR;
    } else if (WriteDraft(draft._draft, bytes)) {
        return draft;
    }
    engine::Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    draft._draft.clear();
    return std::nullopt;
}

// The source's name is emptied, or its destructor would remove the draft that this object now
// owns.
FileDraft::FileDraft(FileDraft&& other) noexcept
    : _path(std::move(other._path)), _draft(std::exchange(other._draft, {})) {}

FileDraft::~FileDraft() {
    if (!_draft.empty()) unlink(_draft.c_str());
}

// After a failed rename the draft stays, so this can be called again until the destructor removes
// it. Once published, a further call returns false.
bool FileDraft::Publish() {
    if (_draft.empty()) return false;
    if (rename(_draft.c_str(), _path.c_str()) == 0) {
        _draft.clear();
        return true;
    }
    engine::Log::Error("Cannot write {}: {}", _path.string(), std::strerror(errno));
    return false;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::optional<FileDraft> draft = FileDraft::Write(path, bytes);
    return draft && draft->Publish();
}

namespace {

fs::path FreeAsideName(const fs::path& path) {
    std::error_code ignored;
    fs::path aside = path.string() + ".damaged";
    // exists follows links, so a dangling one needs the second test to count as taken. The names
    // run ".damaged", ".damaged2", ".damaged3".
    for (int n = 2; fs::exists(aside, ignored) || fs::is_symlink(aside, ignored); ++n)
        aside = fmt::format("{}.damaged{}", path.string(), n);
    return aside;
}

}  // namespace

fs::path SetAside(const fs::path& path) {
    std::error_code ignored;
    const fs::path aside = FreeAsideName(path);
    fs::rename(path, aside, ignored);
    return aside;
}

fs::path KeepAside(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return SetAside(path);
    const fs::path aside = FreeAsideName(path);
    if (const std::optional<std::string> bytes = engine::ReadFile(path)) WriteFileAtomically(aside, *bytes);
    return aside;
}

fs::path UserFolder(const char* variable, std::string_view fallback) {
    const char* const base = std::getenv(variable);
    // A relative value is passed over like an unset one.
    if (base && fs::path{base}.is_absolute()) return fs::path{base} / "crumple";
    const char* const home = std::getenv("HOME");
    return fs::path{home ? home : "."} / fallback / "crumple";
}

fs::path DataFolder::Default() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

void DataFolder::Open(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Creating a file in a folder takes both write and search permission.
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error{fmt::format("cannot write to the data folder {}: {}", path.string(), error.message())};
    folder = fs::absolute(path);
    RemoveStaleDrafts(folder);
}

const fs::path& DataFolder::Path() {
    if (folder.empty()) throw std::logic_error{"the data folder has not been opened"};
    return folder;
}

std::optional<fs::path> DataFolder::File(std::string_view name) {
    // The length is given because the literal holds a NUL, at which the view would otherwise end.
    constexpr std::string_view kForbidden{"/\\\0", 3};
    if (name.empty() || name == "." || name == ".." || name.find_first_of(kForbidden) != name.npos) return std::nullopt;
    return Path() / name;
}

}  // namespace platform
