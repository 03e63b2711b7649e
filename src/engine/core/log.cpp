/*
 * Passes each line to standard error, then to the log file, then to the listeners, all on the
 * thread that wrote it. Errors are counted before any of that, under a lock of their own. The
 * output switch, the style and the file logger are atomics, because other threads may be writing
 * lines while they change. Both loggers stay allocated until the process ends, so lines written by
 * static destructors still have somewhere to go.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/parallel.h"

namespace engine {
namespace {

std::atomic<bool> outputEnabled = true;
std::mutex errorLock;
int errorCount = 0;
std::string lastError;
std::atomic<Log::ConsoleStyle> consoleStyle = nullptr;

// Worked out on the first call and then kept, so later changes to the environment have no effect.
// NO_COLOR counts even when its value is empty.
bool IsColourTerminal() {
    static const bool colours = [] {
        const char* term = std::getenv("TERM");
        return isatty(STDERR_FILENO) && term && std::string_view{term} != "dumb" && !std::getenv("NO_COLOR");
    }();
    return colours;
}

std::atomic<spdlog::logger*> fileLogger = nullptr;

spdlog::level::level_enum LevelOf(LogLevel level) {
    // Indexed by the number of the LogLevel, so the entries must keep the order of that enum.
    // Exceptions share the level of errors.
    constexpr spdlog::level::level_enum kLevels[]{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                  spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

void Print(LogLevel level, std::string_view message) {
    static spdlog::logger* const logger = [] {
        auto* made = new spdlog::logger("crumple", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    // Read once into a local, so that the null test and the call use the same pointer even if
    // another thread changes the style in between.
    const Log::ConsoleStyle style = consoleStyle;
    const std::string shown = style ? style(message, IsColourTerminal()) : std::string{message};
    // Passed as a finished string and not as a format, so braces in a message are printed as they
    // are.
    logger->log(LevelOf(level), spdlog::string_view_t{shown.data(), shown.size()});
}

void PrintToFile(LogLevel level, std::string_view message) {
    if (spdlog::logger* const logger = fileLogger.load(); logger && level >= LogLevel::Warning) {
        const Log::ConsoleStyle style = consoleStyle;
        const std::string plain = style ? style(message, false) : std::string{message};
        logger->log(LevelOf(level), spdlog::string_view_t{plain.data(), plain.size()});
        logger->flush();  // A run that is killed keeps what it said.
    }
}

void TellListeners(LogLevel level, std::string_view message) {
    // What a listener logs is not fed back to it.
    static bool telling = false;
    // The thread test comes first, so only the main thread ever touches the plain flag.
    if (!IsMainThread() || telling) return;
    telling = true;
    try {
        Log::OnMessage.Raise(level, message);
    } catch (const std::exception& error) {
        // The flag is still set here, so this error is counted and printed but not raised to the
        // listeners again.
        Log::Error("A log listener failed: {}", error.what());
    }
    telling = false;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) {
        // Held only for the count and the text. The mutex is not recursive, so a listener that
        // calls ErrorCount or LastError would deadlock if it were still locked below.
        const std::scoped_lock lock{errorLock};
        ++errorCount;
        lastError = message;
    }
    if (outputEnabled) Print(level, message);
    PrintToFile(level, message);
    TellListeners(level, message);
}

void Log::SetOutputEnabled(bool enabled) { outputEnabled = enabled; }

bool Log::OpenFile(const std::filesystem::path& file) {
    constexpr size_t kFileBytes = 1 << 20;
    constexpr size_t kOlderFiles = 2;
    // A later call keeps the first file, whatever path it names, and still reports success.
    if (fileLogger) return true;
    try {
        std::filesystem::create_directories(file.parent_path());
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kFileBytes, kOlderFiles);
        auto* made = new spdlog::logger("crumple-file", std::move(sink));
        made->set_pattern("%Y-%m-%d %T.%e %l %v");
        made->set_error_handler(
            [](const std::string&) {});  // On a full disk the file misses lines; the terminal has them.
        // Published last, since other threads may log through the pointer as soon as it is set.
        fileLogger = made;
        return true;
    } catch (const std::exception& error) {
        Warning("The log cannot be kept in {}: {}", file.string(), error.what());
        return false;
    }
}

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
