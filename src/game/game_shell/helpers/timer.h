#pragma once

#include <chrono>
#include <string>

#include "engine/scene/component.h"

namespace game::Tools {

/// A countdown in real time, which can run on while the game is closed.
class Timer : public engine::Component {
public:
    using Duration = std::chrono::duration<double>;

    // Set by the template.
    int _diffHours = 0;
    int _diffMinutes = 1;
    int _diffSec = 0;
    bool _saveToPP = true;
    std::string PP_KEY = "LAST_TIME_SPIN";  ///< Each timer that is saved needs its own.

    engine::Event<> OnTimerStart;
    engine::Event<> OnTimerUp;

    void StartTimer();
    /// Lets it run or rest, without touching its start.
    void SetTimerStart(bool running) { _startTimerLastTime = running; }
    /// Also true for one that was never started.
    bool IsTimeUp() const { return Remaining() < Duration::zero(); }
    /// What was left in the last frame that it ran.
    Duration CurrentTime() const { return _currTime; }

private:
    void OnCreate() override;
    void OnFrame() override;
    Duration Remaining() const;

    double _startTime = -1e12;  ///< On the unscaled clock; before the launch for one that an earlier run started.
    bool _startTimerLastTime = false;
    Duration _currTime{};
};

}  // namespace game::Tools
