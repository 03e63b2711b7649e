/*
 * Turns UTC moments into text and back through the C time functions.
 */
#include "game/game_shell/helpers/date_text.h"

#include <ctime>

namespace game {

std::string FormatDate(std::chrono::sys_seconds time, const char* format) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm fields{};
    std::array<char, 128> text{};
    // If the conversion fails, the zeroed buffer gives an empty string.
    if (gmtime_r(&seconds, &fields)) std::strftime(text.data(), text.size(), format, &fields);
    return text.data();
}

std::optional<std::chrono::sys_seconds> ParseDate(const std::string& text, const char* format) {
    std::tm fields{};
    // strptime returns null on a mismatch and otherwise the end of what it read, so this also
    // rejects trailing text.
    if (strptime(text.c_str(), format, &fields) != text.c_str() + text.size()) return std::nullopt;
    return std::chrono::sys_seconds{std::chrono::seconds{timegm(&fields)}};
}

}  // namespace game
