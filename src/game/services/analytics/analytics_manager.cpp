/*
 * Turns game events into a name with typed fields and raises them on OnLogEvent, where the back
 * ends listen. The Log overloads and LogEvent end in the one that takes AnalyticsFields, which
 * checks the name and writes the debug log. Scene changes enter through LogScreenView, which lets
 * subscribers rewrite the name before it is logged as an ordinary event.
 */
#include "game/services/analytics/analytics_manager.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/qel_debug.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;

namespace {

constexpr char kFieldSeparator = ';';
constexpr char kValueSeparator = ':';

std::vector<std::string> PiecesOf(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    // Empty pieces go, so "a;;b" gives two pieces and "level:" gives one.
    std::erase(pieces, "");
    return pieces;
}

/// Digits make an int, and digits with one "." a float; a sign or anything else leaves it a text.
AnalyticsField Typed(std::string_view text) {
    if (text.find_first_not_of("0123456789.") == text.npos) {
        if (const auto whole = ParseNumber<int>(text)) return *whole;
        // Digits that did not parse as an int and have no dot stay a text, as a float could lose
        // some of them.
        if (const auto real = ParseNumber<float>(text); real && text.find('.') != text.npos) return *real;
    }
    return std::string(text);
}

void LogScreenView(const std::string& /*previous*/, Scene& scene) {
    std::string name = scene.Name();
    if (name == "None") return;  // The empty scene between two others.
    // With game_mode 2 a scene "Arena" becomes "Arena_2", and subscribers already see the suffix
    // when they rewrite the name.
    if (AnalyticsManager::game_mode > 0) name += fmt::format("_{}", AnalyticsManager::game_mode);
    Utils::Try("OnScreenViewLog", [&] { AnalyticsManager::OnScreenViewLog.Raise(name, scene); });
    if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace

std::span<const EnumName<AnalyticsEvents>> NamesOf(AnalyticsEvents) {
    using enum AnalyticsEvents;
    // Static, because the returned span points into the table after the function has ended.
    static constexpr EnumName<AnalyticsEvents> kNames[]{
        {StartApplication, "StartApplication"},
        {CloseApplication, "CloseApplication"},
        {LogScreen, "LogScreen"},
        {Promo, "Promo"},
        {VersionApplication, "VersionApplication"},
        {Custom, "Custom"},
        {LevelComplete, "LevelComplete"},
        {DownloadFromServer, "DownloadFromServer"},
        {Notification, "Notification"},
    };
    return kNames;
}

void AnalyticsManager::FollowScenes() { World::OnActiveSceneChanged.Add(LogScreenView); }

void AnalyticsManager::Log(const EventName& event_name, const AnalyticsFields& fields) {
    const std::string& name = event_name.text;
    // A name of 40 characters passes; one of 41, or an empty one, is reported as an error and the
    // event is dropped.
    if (name.empty() || engine::CountCharacters(name) > event_name_limit) {
        return QelDebugExtensions::Error(
            QelDebug::Analytics,
            fmt::format("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit));
    }
    QelDebugExtensions::Log(QelDebug::Analytics, "{} {}", name, ConvertFieldsToString(fields));
    // The debug line above is written on every platform, so events can be followed without a
    // phone.
    if (platform::Device::IsPhone()) Utils::Try("Log Event", [&] { OnLogEvent.Raise(name, fields); });
}

void AnalyticsManager::Log(const EventName& event_name, const std::string& value) {
    value.empty() ? Log(event_name) : Log(event_name, default_field_name, value);
}

void AnalyticsManager::Log(const EventName& event_name, const std::string& field_name, AnalyticsField value) {
    Log(event_name, {{field_name, std::move(value)}});
}

void AnalyticsManager::LogEvent(const EventName& _event, const std::string& _message) {
    Log(_event, ConvertStringToFieldss(_message));
}

AnalyticsFields AnalyticsManager::ConvertStringToFieldss(const std::string& message) {
    AnalyticsFields fields;
    for (const std::string& part : PiecesOf(message, kFieldSeparator)) {
        const std::vector<std::string> pieces = PiecesOf(part, kValueSeparator);
        if (pieces.empty()) continue;
        // A lone piece goes under "message" and stays a text: "5" is sent as text, but "level:5"
        // as the int 5.
        const std::string key = pieces.size() == 1 ? default_field_name : pieces[0];
        // Lone pieces share the default key, so "a;b" counts as a repeat and throws.
        if (std::ranges::count(fields | std::views::keys, key) > 0) {
            throw std::invalid_argument("The analytics field " + key + " is given twice");
        }
        // Only the value is trimmed: "level: 3" gives the int 3, while spaces around a key remain
        // part of it.
        fields.emplace_back(key, pieces.size() == 1 ? AnalyticsField(pieces[0]) : Typed(Trim(pieces[1])));
    }
    return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        if (!text.empty()) text += kFieldSeparator;
        text += key + kValueSeparator + TextOf(value);
    }
    return text;
}

std::string AnalyticsManager::TextOf(const AnalyticsField& field) {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return "";
            } else if constexpr (std::same_as<T, bool>) {
                // Handled apart from the other types, since fmt would write a bool in lower case.
                return value ? "True" : "False";
            } else {
                return fmt::format("{}", value);
            }
        },
        field);
}

}  // namespace game
