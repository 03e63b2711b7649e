#include "game/event_scenes/goals/timer.h"

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace game {

using namespace engine;

void Timer::OnPhysicsStep() {
    TimeLeft -= Clock::Delta();
    if (TimeLeft >= 0) {
        const int seconds = FloorToInt(TimeLeft);
        return timerText->SetText(fmt::format("{:02} : {:02}", seconds / 60, seconds % 60));
    }
    TimeLeft = 0;
    timerText->SetText("00:00");
    GameOverPanel->SetActive(true);
    HUDPanel->SetActive(false);
}

}  // namespace game
