#include "game/services/app_store/const_settings.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/utils.h"
#include "game/services/app_store/application_info.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace game {

using namespace platform;

std::string ConstSettings::qelDataURL() { return Settings::GetString("store.data_server"); }
std::string ConstSettings::qelDataAlternativeURL() { return Settings::GetString("store.alternative_data_server"); }

std::string ConstSettings::GetApplicationAlias(OperatingSystem system) {
    if (system != OperatingSystem::IOS) return Utils::GetApplicationBundle(system);
    const auto info = ApplicationInfo::GetCurrent();
    return info && info->bundleId == Utils::GetApplicationBundle(system) ? info->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    if (app_alias.size() < 2) {
        engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return "";
    }
    if (!Device::IsPhone()) return "";
    return Settings::GetString(Utils::GetTargetPlatform() == OperatingSystem::IOS ? "store.ios_link"
                                                                                  : "store.android_link") +
           app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign) {
    std::string link = GetMarketURL(app_alias);
    if (link.empty() || utm_source.empty() || Utils::GetTargetPlatform() != OperatingSystem::Android) return link;
    link += "&referrer=utm_source%3D" + utm_source;
    if (!utm_medium.empty()) link += "%26utm_medium%3D" + utm_medium;
    if (!utm_campaign.empty()) link += "%26utm_campaign%3D" + utm_campaign;
    return link;
}

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits{version_str};
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return engine::ParseNumber<uint32_t>(digits).value_or(1);
}

std::optional<std::filesystem::path> ConstSettings::GetStorageIconPath(const std::string& alias) {
    const std::filesystem::path folder = DataFolder::Path() / cacheIconsFolder;
    if (alias.empty() || !Utils::Try("Create storage icon", [&] { create_directories(folder); })) return std::nullopt;
    return folder / (alias.substr(0, alias.find('/')) + ".png");
}

}  // namespace game
