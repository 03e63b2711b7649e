/*
 * Small helpers for preferences, text and device facts. The time pair works through one stored
 * number: SetCurrentTimeToPref writes a marked tick count as decimal text, and HasTimePassed
 * strips the marks and compares it with the present. GetUID also goes through preferences, so an
 * id lasts as long as its entry there.
 */
#include "game/framework/core/utils.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/storage/md5.h"
#include "platform/storage/preferences.h"

namespace game::Utils {

using platform::Calendar;
using platform::Preferences;

namespace {

// A stamp counts ticks since the year 1 in its low 62 bits; its top bit marks it as taken in local time.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
constexpr std::chrono::sys_days kYearOne = std::chrono::year{1} / 1 / 1;
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;
constexpr int64_t kLocalMark = INT64_MIN;

Ticks Now() { return Calendar::UtcNow() - kYearOne; }

}  // namespace

std::string UnencodeHtml(std::string text) {
    // The search restarts at the front after each cut, so a reference that a cut joins together
    // goes too: "&&#1;#2;" becomes "&#2;", then "". A "&#" with no later ";" ends the loop and
    // stays.
    for (size_t start, end; (start = text.find("&#")) != text.npos && (end = text.find(';', start)) != text.npos;) {
        text.erase(start, end - start + 1);
    }
    return text;
}

std::string Md5Sum(std::string_view text) { return platform::Md5Hex(text); }

void SetCurrentTimeToPref(std::string_view key) {
    Preferences::SetString(key, std::to_string(Now().count() | kLocalMark));
}

bool HasTimePassed(std::string_view key, std::chrono::duration<double> delay, bool fallback) {
    const std::optional<int64_t> stamp = engine::ParseNumber<int64_t>(Preferences::GetString(key));
    // The mask undoes the mark: 5 ticks are stored as -9223372036854775803 and read back as 5.
    // Text that gives no number counts as no stamp.
    return stamp ? Now() - Ticks{*stamp & kTickBits} > delay : fallback;
}

std::string GetUID() {
    constexpr std::string_view kKey = "UID";
    if (Preferences::GetString(kKey).empty()) {
        // Not from the game's dice: two installations with the same seed are still two.
        std::random_device bits;
        // The fixed 4 and the range 8000 to bfff in the fourth group give the layout of a random
        // (version 4) UUID.
        Preferences::SetString(kKey, fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(), bits() & 0xffff,
                                                 bits() & 0xfff, 0x8000 | (bits() & 0x3fff), bits() & 0xffff, bits()));
    }
    return Preferences::GetString(kKey);
}

platform::OperatingSystem GetTargetPlatform() { return platform::Device::System(); }

std::string GetApplicationBundle(platform::OperatingSystem /*system*/) { return platform::Device::ApplicationId(); }

}  // namespace game::Utils
