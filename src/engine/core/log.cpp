#include "engine/core/log.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/parallel.h"

namespace engine {
namespace {

std::atomic<bool> outputEnabled = true;
std::mutex errorLock;
int errorCount = 0;
std::string lastError;
std::atomic<Log::ConsoleStyle> consoleStyle = nullptr;

bool IsColourTerminal() {
    static const bool colours = [] {
        const char* term = std::getenv("TERM");
        return isatty(STDERR_FILENO) && term && std::string_view{term} != "dumb" && !std::getenv("NO_COLOR");
    }();
    return colours;
}

void Print(LogLevel level, std::string_view message) {
    static spdlog::logger* const logger = [] {
        auto* made = new spdlog::logger("crumple", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    constexpr spdlog::level::level_enum kLevels[]{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                  spdlog::level::err};
    const Log::ConsoleStyle style = consoleStyle;
    const std::string shown = style ? style(message, IsColourTerminal()) : std::string{message};
    logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t{shown.data(), shown.size()});
}

void TellListeners(LogLevel level, std::string_view message) {
    // What a listener logs is not fed back to it.
    static bool telling = false;
    if (!IsMainThread() || telling) return;
    telling = true;
    try {
        Log::OnMessage.Raise(level, message);
    } catch (const std::exception& error) {
        Log::Error("A log listener failed: {}", error.what());
    }
    telling = false;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) {
        const std::scoped_lock lock{errorLock};
        ++errorCount;
        lastError = message;
    }
    if (outputEnabled) Print(level, message);
    TellListeners(level, message);
}

void Log::SetOutputEnabled(bool enabled) { outputEnabled = enabled; }

void Log::SetConsoleStyle(ConsoleStyle style) { consoleStyle = style; }

int Log::ErrorCount() {
    const std::scoped_lock lock{errorLock};
    return errorCount;
}

std::string Log::LastError() {
    const std::scoped_lock lock{errorLock};
    return lastError;
}

}  // namespace engine
