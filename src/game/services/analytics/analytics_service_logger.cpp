/*
 * Receives events from AnalyticsManager and converts their fields into the parameter types the
 * analytics service takes. Subscribe connects it to the events, to scene changes and to the remote
 * values. Log then splits the stream: screen views pass the collectScreenView switch and get the
 * service's own event, while other events go out under their own name.
 */
#include "game/services/analytics/analytics_service_logger.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/framework/core/exceptions.h"
#include "platform/analytics/remote_values.h"

namespace game {

using namespace platform;

namespace {

/// Its first letter is the Cyrillic one, as the remote settings have it.
constexpr const char* kScreenViewFactorKey = "\u0421uttingScreenViewEvent";
// In characters, counted after the text has been trimmed.
constexpr std::size_t kLongestText = 100;

void SendScreenView(const AnalyticsFields& fields) {
    const auto message =
        std::ranges::find(fields, AnalyticsManager::default_field_name, &AnalyticsFields::value_type::first);
    if (message == fields.end()) throw std::invalid_argument("A screen view has no name");
    AnalyticsParameters parameters{{AnalyticsService::kScreenClass, "game.scene"},
                                   {AnalyticsService::kScreenName, AnalyticsManager::TextOf(message->second)}};
    for (const auto& [key, value] : fields) {
        // The message has already been sent as the screen's name, so it is not repeated as a
        // parameter.
        if (key != message->first) parameters.push_back(AnalyticsServiceLogger::GetParameter(key, value));
    }
    AnalyticsService::Log(AnalyticsService::kScreenView, parameters);
}

}  // namespace

void AnalyticsServiceLogger::Subscribe() {
    engine::Log::Info("Analytics started");
    AnalyticsManager::FollowScenes();
    AnalyticsManager::OnLogEvent.Add(Log);
    // Decided once from the values at hand and again on each update. The handler is added before
    // Fetch, so an update from that fetch finds it in place.
    RefreshCollectScreenViewEvent();
    RemoteValues::OnUpdated.Add(RefreshCollectScreenViewEvent);
    RemoteValues::Fetch();
}

void AnalyticsServiceLogger::RefreshCollectScreenViewEvent() {
    const std::string remote = RemoteValues::Find(kScreenViewFactorKey).value_or("");
    // A remote value that is absent or not a number falls back to screenViewReduceFactor.
    const int factor = engine::ParseNumber<int>(remote).value_or(screenViewReduceFactor);
    // A factor of 1 or less collects without a draw. Each refresh draws anew, so the choice can
    // change during a run when remote values arrive.
    collectScreenView = factor <= 1 || engine::Random::Int(0, factor) == 0;
}

void AnalyticsServiceLogger::Log(const std::string& event, const AnalyticsFields& fields) {
    Utils::Try("AnalyticsServiceLogger", [&] {
        if (!fields.empty() && event == ToString(AnalyticsEvents::LogScreen)) {
            if (collectScreenView) SendScreenView(fields);
            // Returns even when nothing was sent, so a screen view left out is not logged as an
            // ordinary event instead.
            return;
        }
        AnalyticsParameters parameters;
        for (const auto& [key, value] : fields) parameters.push_back(GetParameter(key, value));
        // AnalyticsManager already refuses longer names; the cut matters to callers that use this
        // method directly.
        AnalyticsService::Log(std::string{engine::FirstCharacters(event, AnalyticsManager::event_name_limit)},
                              parameters);
    });
}

AnalyticsParameters::value_type AnalyticsServiceLogger::GetParameter(const std::string& item_key,
                                                                     const AnalyticsField& item_value) {
    const auto convert = [&]<class T>(const T& value) -> AnalyticsValue {
        if constexpr (std::same_as<T, std::monostate>) {
            return 0;
        } else if constexpr (std::floating_point<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::signed_integral<T>) {
            // A 64-bit value such as 3000000000 throws here, before Log has called the service, so
            // the whole event stays unsent and not just this field.
            if (!std::in_range<int>(value))
                throw std::out_of_range("The analytics field " + item_key + " is too large");
            return static_cast<int>(value);
        } else {
            // A bool is not a signed integral type, so it also lands here and is sent as the text
            // "True" or "False".
            return std::string{
                engine::FirstCharacters(engine::Trim(AnalyticsManager::TextOf(item_value)), kLongestText)};
        }
    };
    return {item_key, std::visit(convert, item_value)};
}

}  // namespace game
