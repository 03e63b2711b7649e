#pragma once

#include <chrono>
#include <optional>
#include <string>

/// Moments in UTC as text, in a format of the kind that strftime takes, with English names.
namespace game {

std::string FormatDate(std::chrono::sys_seconds time, const char* format);
/// Nothing unless the whole text has that format.
std::optional<std::chrono::sys_seconds> ParseDate(const std::string& text, const char* format);

}  // namespace game
