/*
 * Writes analytics and attribution events to one local file, a JSON object to a line. Both
 * services go through `Append`, which opens the file anew for each event and cuts it down once it
 * outgrows its limit.
 */
#include "platform/analytics/analytics_service.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/device/calendar.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace platform {
namespace {

// Keeps whole lines only. With a limit of 1000 and 1010 bytes, the search starts at 510; a line
// end at 540 leaves the 469 bytes from 541 on. If no line end is found, the file is emptied.
void DropOlderHalf(const std::filesystem::path& file, std::size_t limit) {
    const std::string lines = engine::ReadFile(file).value_or("");
    const std::size_t lineEnd = lines.find('\n', lines.size() - std::min(lines.size(), limit / 2));
    WriteFileAtomically(file, lineEnd == std::string::npos ? "" : lines.substr(lineEnd + 1));
}

void Append(std::string_view service, std::string_view event, const AnalyticsParameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json record{{"time", Calendar::UtcNow().time_since_epoch().count()},
                {"service", service},
                {"event", event},
                {"parameters", Json::object()}};
    for (const auto& [name, value] : parameters) {
        std::visit([&](const auto& held) { record["parameters"][name] = held; }, value);
    }

    std::ofstream file(AnalyticsService::File(), std::ios::app);
    // Line breaks inside values are escaped, so a record stays on one line, and invalid UTF-8 is
    // replaced instead of throwing. `std::endl` flushes, so that the check below sees a failed
    // write.
    file << record.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (!file) return engine::Log::Warning("Cannot write to {}", AnalyticsService::File().string());
    const int limit = Settings::GetInt("analytics.file_limit");
    // After an append the write position is the size of the file.
    if (file.tellp() > limit) DropOlderHalf(AnalyticsService::File(), limit);
}

}  // namespace

void AnalyticsService::Log(std::string_view event, const AnalyticsParameters& parameters) {
    Append("analytics", event, parameters);
}

std::filesystem::path AnalyticsService::File() { return DataFolder::Path() / "analytics.jsonl"; }

void AttributionService::Connect() const {
    // Records whether there is a key, not the key itself.
    Append("attribution", "connect",
           {{"has_key", !_key.empty()}, {"store", _store}, {"withheld", fmt::format("{}", fmt::join(_withheld, ","))}});
}

void AttributionService::SendEvent(std::string_view name, const std::string& value) const {
    Append("attribution", name, value.empty() ? AnalyticsParameters{} : AnalyticsParameters{{"value", value}});
}

// The JSON is stored as a string, unparsed, so a reader has to parse it a second time.
void AttributionService::SendImpression(const std::string& json) const {
    Append("attribution", "impression", {{"json", json}});
}

}  // namespace platform
