#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handler.h"

namespace game {

/// What a store says of an app. The field names are the keys of its JSON form.
struct ApplicationInfo {
    using Callback = engine::Handler<const std::optional<ApplicationInfo>&>;

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }

    /// Throws when the text is no JSON object. Fields that are missing keep their defaults.
    static ApplicationInfo FromJson(const std::string& text);
    std::string ToJson() const;

    /// This game's own record: the one read last, or else the one that ships with it.
    static std::optional<ApplicationInfo> GetCurrent();
    /// Reads the store's page, unless that was done in the last two days and `force` is off.
    static void UpdateCurrent(Callback result, bool force = false);
};

}  // namespace game
