#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine::ui {
class Box;
}

namespace game {

/// The channels of the framework's log.
enum class QelDebug {
    Game = 0,
    ADS = 1,
    Audio = 2,
    Analytics = 3,
    AssetBundles = 4,
    SceneLoader = 6,
    Localization = 7
};

/// Tagged log lines. Plain messages are written only while their channel is on; everything worse always is.
class QelDebugExtensions {
public:
    static bool IsEnabled(QelDebug channel);
    static void SetEnabled(QelDebug channel, bool on);
    /// A toggle that switches every channel on, or hands each back to its own rule.
    static void AddDebugToggleToHiddenMenu(engine::ui::Box& parent);

    template <typename... Args>
    static void Log(QelDebug channel, fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled(channel)) Write(channel, fmt::format(format, std::forward<Args>(args)...));
    }
    /// With the name of the target's class before the message.
    template <typename Target>
        requires(!std::is_convertible_v<Target, std::string_view>)
    static void Log(QelDebug channel, const Target& target, std::string_view message) {
        if (IsEnabled(channel)) Write(channel, engine::ShortTypeName(typeid(target)).append(message));
    }
    static void Warning(QelDebug channel, std::string_view message);
    static void Error(QelDebug channel, std::string_view message);
    static void Exception(QelDebug channel, std::string_view message, const std::exception& exception);

    static std::string GetTag(QelDebug channel);

private:
    static void Write(QelDebug channel, std::string_view message);
};

}  // namespace game
