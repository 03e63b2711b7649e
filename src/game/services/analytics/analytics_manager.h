#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "game/framework/core/enum_names.h"

namespace engine {
class Scene;
}

namespace game {

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};
std::span<const EnumName<AnalyticsEvents>> NamesOf(AnalyticsEvents);

using AnalyticsField = std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string>;
/// In the order in which they are sent.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsField>>;

/// The one front for analytics: `AnalyticsManager::Log("level_end", {{"mode", 2}, {"car", name}})`. Events reach the
/// back ends on phones only.
class AnalyticsManager {
public:
    static constexpr std::size_t event_name_limit = 40;  ///< In characters, here and in every back end.
    static constexpr const char* default_field_name = "message";

    /// A text or a standard event.
    struct EventName {
        EventName(const char* name) : text(name) {}
        EventName(std::string name) : text(std::move(name)) {}
        EventName(AnalyticsEvents event) : text(ToString(event)) {}

        std::string text;
    };

    /// The back ends: each takes every event, with its name and fields.
    static inline engine::Event<const std::string&, const AnalyticsFields&> OnLogEvent;
    /// Each may rewrite the name under which a change of scene is logged; an empty one is not logged.
    static inline engine::Event<std::string&, engine::Scene&> OnScreenViewLog;
    /// When above 0, it is appended to the names of screens.
    static inline int game_mode = 0;

    /// From now on every change of scene is logged.
    static void FollowScenes();

    static void Log(const EventName& event_name, const AnalyticsFields& fields = {});
    static void Log(const EventName& event_name, std::initializer_list<AnalyticsFields::value_type> fields) {
        Log(event_name, AnalyticsFields(fields));
    }
    /// As the field "message", unless it is empty.
    static void Log(const EventName& event_name, const std::string& value);
    static void Log(const EventName& event_name, const std::string& field_name, AnalyticsField value);
    /// With fields written as "level:3;time:12.5;mode:arena". Throws when a key is repeated.
    static void LogEvent(const EventName& _event, const std::string& _message);
    static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

    static AnalyticsFields ConvertStringToFieldss(const std::string& message);
    static std::string ConvertFieldsToString(const AnalyticsFields& fields);
    static std::string TextOf(const AnalyticsField& field);
};

}  // namespace game
