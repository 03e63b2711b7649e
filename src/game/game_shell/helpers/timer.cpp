/*
 * A countdown measured against the engine's unscaled clock, with its start optionally saved as UTC
 * text. OnCreate restores a saved start, StartTimer sets a new one, and OnFrame updates the
 * remaining time until it runs out.
 */
#include "game/game_shell/helpers/timer.h"

#include "engine/core/clock.h"
#include "game/game_shell/helpers/date_text.h"
#include "platform/device/calendar.h"
#include "platform/storage/preferences.h"

namespace game::Tools {

using engine::Clock;
using platform::Calendar;
using platform::Preferences;

namespace {

constexpr const char* kStoredFormat = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

void Timer::OnCreate() {
    const auto started = _saveToPP ? ParseDate(Preferences::GetString(PP_KEY), kStoredFormat) : std::nullopt;
    if (!started) return;
    // Moves the saved start onto the engine's clock: begun 40 seconds ago with the clock at 10, it
    // becomes -30.
    _startTime = Clock::PreciseUnscaledTime() - Duration{Calendar::UtcNow() - *started}.count();
    // A countdown that ran out in the meantime stays stopped, so OnTimerUp is not raised for it.
    _startTimerLastTime = !IsTimeUp();
}

void Timer::StartTimer() {
    _startTime = Clock::PreciseUnscaledTime();
    if (_saveToPP) Preferences::SetString(PP_KEY, FormatDate(Calendar::UtcNow(), kStoredFormat));
    _startTimerLastTime = true;
    _currTime = Remaining();
    OnTimerStart.Raise();
}

void Timer::OnFrame() {
    if (!_startTimerLastTime) return;
    if (IsTimeUp()) {
        // Cleared before the event, so a handler can call StartTimer without its flag being
        // overwritten.
        _startTimerLastTime = false;
        OnTimerUp.Raise();
    } else {
        _currTime = Remaining();
    }
}

Timer::Duration Timer::Remaining() const {
    const auto length =
        std::chrono::hours{_diffHours} + std::chrono::minutes{_diffMinutes} + std::chrono::seconds{_diffSec};
    return length - Duration{Clock::PreciseUnscaledTime() - _startTime};
}

}  // namespace game::Tools
