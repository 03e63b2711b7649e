/*
 * Owns a uniquely named folder under the system's temporary directory, from construction to
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

/// A new, empty folder that goes when this does.
class TempFolder {
public:
    TempFolder() {
        // `mkdtemp` writes the chosen name over the X's, so it needs a string that it can change.
        std::string pattern = std::filesystem::temp_directory_path() / "crumple-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make a temporary folder"};
        _path = pattern;
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace test
