/*
 * Keeps the app's store page details in memory, in a cache file and, on phones, in a bundled
 * fallback. GetCurrent fills the memory copy from the first file that can be read. UpdateCurrent
 * answers from that copy while the last read is recent, and otherwise loads the page and gives one
 * result to everyone waiting.
 */
#include "game/services/app_store/application_info.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "game/framework/core/safe_event.h"
#include "game/framework/core/utils.h"
#include "game/services/app_store/store_pages.h"
#include "platform/storage/data_folder.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";
constexpr double kDaysBetweenReads = 2;

// Both FromJson and ToJson walk this table, so a text field added here is read and written alike.
constexpr std::pair<const char*, std::string ApplicationInfo::*> kTextFields[]{
    {"artworkUrl100", &ApplicationInfo::artworkUrl100}, {"trackName", &ApplicationInfo::trackName},
    {"description", &ApplicationInfo::description},     {"trackId", &ApplicationInfo::trackId},
    {"artistId", &ApplicationInfo::artistId},           {"version", &ApplicationInfo::version},
    {"bundleId", &ApplicationInfo::bundleId},
};

std::optional<ApplicationInfo> current;
bool isReading = false;
SafeEvent<const std::optional<ApplicationInfo>&> waitingForRead;

std::filesystem::path CacheFile() { return DataFolder::Path() / "cache" / "AppStoreInfo.json"; }

void TryRead(const std::filesystem::path& file, std::string_view failure) {
    const std::string text = ReadFile(file).value_or("");
    // The assignment comes after parsing, so a broken file leaves the current details as they
    // were.
    if (!text.empty()) Utils::Try(failure, [&] { current = ApplicationInfo::FromJson(text); });
}

void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
    // Cleared before the waiting callbacks run, so that one of them may start another read.
    isReading = false;
    if (info) {
        current = info;
        // The time is stored only for a successful read, so a failed one does not count as recent.
        Utils::SetCurrentTimeToPref(updateTimeStampPref);
        if (!WriteFileAtomically(CacheFile(), info->ToJson())) Log::Error("Save Curren Application info to cache");
    }
    // After a failure the callers receive the empty result, not the older details that may still
    // be in memory.
    waitingForRead.InvokeAndClear(info);
}

}  // namespace

ApplicationInfo ApplicationInfo::FromJson(const std::string& text) {
    const auto record = nlohmann::json::parse(text);
    ApplicationInfo info;
    info.ipadScreenshotUrls = record.value("ipadScreenshotUrls", info.ipadScreenshotUrls);
    info.updateDisabled = record.value("updateDisabled", false);
    for (const auto& [key, field] : kTextFields) {
        if (!record.contains(key)) continue;
        // An id of 123 becomes "123". ToJson writes it back as a string, so both forms must be
        // accepted.
        info.*field =
            record[key].is_number() ? record[key].dump() : record[key].get<std::string>();  // Ids come as numbers.
    }
    return info;
}

std::string ApplicationInfo::ToJson() const {
    nlohmann::ordered_json record{{"artworkUrl100", artworkUrl100}, {"ipadScreenshotUrls", ipadScreenshotUrls}};
    for (const auto& [key, field] : kTextFields) record[key] = this->*field;
    record["updateDisabled"] = updateDisabled;
    // The replace handler puts a substitute for invalid UTF-8, where the default one would throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
    if (!current) TryRead(CacheFile(), "Read AppStore Info from Cache");
    if (!current && Device::IsPhone()) {
        const char* name =
            Utils::GetTargetPlatform() == OperatingSystem::IOS ? "iOSAppStoreInfo.json" : "AndroidAppStoreInfo.json";
        TryRead(Assets::Folder() / "store" / name, "Read AppStore Info from Resources");
    }
    return current;
}

void ApplicationInfo::UpdateCurrent(Callback result, bool force) {
    // While a read is running, even an unforced call joins it instead of getting the older
    // details.
    if (!force && !isReading && !Utils::HasTimePassed(updateTimeStampPref, kDaysBetweenReads, true)) {
        return result(GetCurrent());
    }
    // Queued before the check, so a caller who finds a read under way still gets its result.
    waitingForRead.Add(std::move(result));
    // The flag is set before Load, so a callback made from within Load can clear it again.
    if (std::exchange(isReading, true)) return;
    const OperatingSystem system = Utils::GetTargetPlatform();
    ApplicationInfoLoader::Load(Utils::GetApplicationBundle(system), Language::English, system, OnCurrentInfoUpdated);
}

}  // namespace game
