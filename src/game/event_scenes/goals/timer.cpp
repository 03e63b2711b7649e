/*
 * Counts the level's time down in physics steps and, once it falls below zero, swaps the HUD for
 * the game-over panel.
 */
#include "game/event_scenes/goals/timer.h"

#include "engine/core/clock.h"
#include "game/game_shell/helpers/clock_text.h"

namespace game {

using namespace engine;

void Timer::OnPhysicsStep() {
    TimeLeft -= Clock::Delta();
    if (TimeLeft >= 0) return timerText->SetText(ClockText(TimeLeft));
    TimeLeft = 0;
    timerText->SetText("00:00");
    GameOverPanel->SetActive(true);
    HUDPanel->SetActive(false);
}

}  // namespace game
