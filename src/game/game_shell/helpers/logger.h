/*
 * Puts a coloured tag before a message and passes it to the engine's log. The overload for lists
 * first joins its elements into one text and then goes through the plain one, so both get their
 * tag from GetTag.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace game {

// The values serve as indices into kPrefixes, so a new one needs its entry at the same position
// there.
enum class LogType { DEFAULT, MULTIPLAYER, BASE_ANALYTIC, NOTIFICATIONS, CAMERA_TARGET, TARGET_DETECTOR };

/// Log lines with a coloured tag.
class Logger {
public:
    static void Log(std::string_view log, LogType type = LogType::DEFAULT) {
        // The message goes in as an argument, so braces inside it are not taken for format fields.
        engine::Log::Info("{}{}", GetTag(type), log);
    }
    static void LogWarning(std::string_view log, LogType type = LogType::DEFAULT) {
        engine::Log::Warning("{}{}", GetTag(type), log);
    }
    /// One message, with a line for each element.
    template <typename T>
    static void Log(const std::vector<T>& list, std::string_view prefix = "data", LogType type = LogType::DEFAULT) {
        std::string text = fmt::format("{}: \n", prefix);
        // Elements must be of a type that fmt can format.
        for (const T& element : list) text += fmt::format("{}\n", element);
        Log(text, type);
    }

    static std::string GetTag(LogType type) {
        const Prefix& prefix = kPrefixes[static_cast<int>(type)];
        return fmt::format("<color={}>{}</color>", prefix.color, prefix.name);
    }

private:
    struct Prefix {
        std::string_view name;
        std::string_view color;
    };

    /// In the order of LogType.
    static constexpr Prefix kPrefixes[]{
        {"LOG: ", "cyan"},
        {"MP: ", "#6cff18"},
        {"BASE_ANALYTIC: ", "#fc4e03"},
        {"NOTIFICATIONS: ", "#28ed35"},
        {"CAMERA_TARGET: ", "#6915e8"},
        {"TARGET_DETECTOR: ", "#e81574"},
    };
};

}  // namespace game
