#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The log, written to standard error and, from the warnings up, to a file. Any thread may write; listeners hear the
/// main thread's lines.
class Log {
public:
    /// Raised for every line, also while output is off.
    static inline Event<LogLevel, std::string_view> OnMessage;

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view message);

    /// Switches the lines on standard error; the log file, if any, keeps its warnings and errors.
    static void SetOutputEnabled(bool enabled);
    /// From now on warnings and errors also go to this file, which is rotated: two older ones are kept beside it. Once
    /// a run. False, with a warning, when it cannot be written.
    static bool OpenFile(const std::filesystem::path& file);

    /// What the console shows of a line: given the line, and whether the console is a terminal that shows colour.
    /// Listeners and `LastError` always have the line as it was written.
    using ConsoleStyle = std::string (*)(std::string_view message, bool colours);
    static void SetConsoleStyle(ConsoleStyle style);

    /// Errors and exceptions since launch, whether or not output was on.
    static int ErrorCount();
    static std::string LastError();
};

}  // namespace engine
