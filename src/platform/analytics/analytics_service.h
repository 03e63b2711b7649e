#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<int, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Where analytics events go. Nothing leaves the machine: each is a line of JSON in a file of the data folder,
///
///     {"time":1700000000,"service":"analytics","event":"level_start","parameters":{"mode":2}}
///
/// and when the file outgrows the setting `analytics.file_limit`, its older half is dropped.
class AnalyticsService {
public:
    // The service's own event for a change of screen, and its parameters.
    static constexpr const char* kScreenView = "screen_view";
    static constexpr const char* kScreenClass = "screen_class";
    static constexpr const char* kScreenName = "screen_name";

    static void Log(std::string_view event, const AnalyticsParameters& parameters = {});
    static std::filesystem::path File();
};

/// Tells where installs came from. Its calls go to the analytics file, under the service "attribution".
class AttributionService {
public:
    /// The key is not written down.
    explicit AttributionService(std::string key) : _key(std::move(key)) {}

    void SetAppStore(std::string store) { _store = std::move(store); }
    void OptIn() { _withheld.clear(); }
    /// Withholds these parameters.
    void OptOut(std::vector<std::string> parameters) { _withheld = std::move(parameters); }
    /// At launch, and each time the player comes back.
    void Connect() const;

    void SendEvent(std::string_view name, const std::string& value = "") const;
    /// What an advert earned, as the JSON that a mediation service writes.
    void SendImpression(const std::string& json) const;

private:
    std::string _key;
    std::string _store;
    std::vector<std::string> _withheld;
};

}  // namespace platform
