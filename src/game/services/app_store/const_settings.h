#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/core/qel_settings.h"
#include "game/framework/core/utils.h"
#include "platform/device/device.h"

namespace game {

/// Links to the game's store page. The stores' addresses are the settings under `store`.
class ConstSettings {
public:
    static constexpr const char* version = "7.10.0";  ///< Of the framework.
    static constexpr const char* cacheIconsFolder = "QelPromo";

    static std::string qelDataURL();
    static std::string qelDataAlternativeURL();
    static std::string qelDataFolderURL() { return qelDataURL() + "QelData/"; }

    /// The id by which that system's store knows the game; empty when it is not known.
    static std::string GetApplicationAlias(platform::OperatingSystem system = Utils::GetTargetPlatform());
    /// Empty on a desktop, which has no store.
    static std::string GetMarketURL(const std::string& app_alias);
    /// The store link, on Android with referral tags.
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium = "", const std::string& utm_campaign = "");
    static std::string GetApplicationMarketURL() {
        return GetUTMLink(GetApplicationAlias(), "OpenSelf", "qel_referral");
    }

    /// The game's version as a number.
    static uint32_t GetVersionNumber() { return GetVersionNumber(platform::Device::ApplicationVersion()); }
    /// A version text with only its digits kept (1.2.3 is 123); 1 when they are none or too many.
    static uint32_t GetVersionNumber(std::string_view version_str);
    /// Where the icon of that app is cached; the folder is made if need be.
    static std::optional<std::filesystem::path> GetStorageIconPath(const std::string& alias);
};

}  // namespace game
