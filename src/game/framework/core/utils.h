#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {
enum class OperatingSystem;
}

namespace game::Utils {

/// Removes every numeric character reference, from "&#" to the next ";".
std::string UnencodeHtml(std::string text);
/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

/// Stores the present moment under a preference key.
void SetCurrentTimeToPref(std::string_view key);
/// Whether more than `delay` has passed since that moment; `fallback` when none is stored.
bool HasTimePassed(std::string_view key, std::chrono::duration<double> delay, bool fallback);
inline bool HasTimePassed(std::string_view key, double days, bool fallback) {
    return HasTimePassed(key, days * std::chrono::days{1}, fallback);
}

/// The id of this installation, made when first asked for.
std::string GetUID();

/// The system that the game runs on.
platform::OperatingSystem GetTargetPlatform();
/// The id under which the stores know the game. It is the same on every system that the game ships for.
std::string GetApplicationBundle(platform::OperatingSystem system);

}  // namespace game::Utils
