#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// A file's new text, written whole beside it and not yet in its place: the first half of a replacement that something
/// else (a payment) must agree to first. Dropped unpublished, it is removed.
class FileDraft {
public:
    /// Missing folders are made. On failure it logs why and gives nothing.
    static std::optional<FileDraft> Write(const std::filesystem::path& path, std::string_view bytes);

    FileDraft(FileDraft&& other) noexcept;
    FileDraft& operator=(FileDraft&&) = delete;
    ~FileDraft();

    /// Puts the draft in the file's place, at once. On failure it logs why and leaves the old file alone.
    bool Publish();

private:
    FileDraft(std::filesystem::path path, std::filesystem::path draft)
        : _path(std::move(path)), _draft(std::move(draft)) {}

    std::filesystem::path _path;
    std::filesystem::path _draft;  ///< Empty once published or given up.
};

/// Replaces a file so that a crash, at any moment, leaves it either as it was or whole. Missing folders are made.
/// On failure it logs why, leaves the old file alone and returns false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Moves a damaged file to a free name beside it, so that nothing is lost. Returns that name.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// As SetAside, but a file is copied there whole and left in its place, for a recovery that a kill may interrupt: until
/// the file is replaced, the next start finds it as it was. What is no file is moved.
std::filesystem::path KeepAside(const std::filesystem::path& path);

/// Where the player's progress is kept.
class DataFolder {
public:
    /// Crumple's folder under the user's XDG data home.
    static std::filesystem::path Default();
    /// Makes it if need be, and removes the drafts of writers that were killed. Throws when it cannot be written.
    static void Open(const std::filesystem::path& path);
    /// Throws before Open.
    static const std::filesystem::path& Path();
    /// A file directly in it; nothing for a name that would lead anywhere else.
    static std::optional<std::filesystem::path> File(std::string_view name);
};

/// Crumple's folder under an XDG base folder: the one that `variable` names, or else `fallback` under the home folder.
std::filesystem::path UserFolder(const char* variable, std::string_view fallback);

}  // namespace platform
