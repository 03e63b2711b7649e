#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether a name from a bundle or a manifest is a relative path that stays inside the folder it is joined to.
bool IsContainedName(std::string_view name);

/// A named set of files, held in memory. On disk it is a zip archive whose comment is the name.
struct AssetBundle {
    std::string name;
    std::map<std::string, std::string, std::less<>> assets;  ///< Contents by path, as in "sounds/horn.wav".

    /// Nothing for an archive that is damaged, unpacks to too much, or holds a name that is not contained.
    static std::optional<AssetBundle> Unpack(std::string_view archive);
    /// The same bundle always gives the same bytes.
    std::string Pack() const;

    /// The first asset with this path, or this file name less its extension, whatever the case. Null when none.
    const std::string* Find(std::string_view assetName) const;
};

}  // namespace platform
