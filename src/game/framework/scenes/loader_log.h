#pragma once

#include "game/framework/core/qel_debug.h"

namespace game {

/// A line on the scene loader's channel.
template <typename... Args>
void LoaderLog(fmt::format_string<Args...> format, Args&&... args) {
    QelDebugExtensions::Log(QelDebug::SceneLoader, format, std::forward<Args>(args)...);
}

inline void LoaderError(std::string_view message) { QelDebugExtensions::Error(QelDebug::SceneLoader, message); }

/// Runs `call`, and logs on that channel what it throws.
template <typename Call>
void LoaderTry(std::string_view prefix, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, prefix, exception);
    }
}

}  // namespace game
