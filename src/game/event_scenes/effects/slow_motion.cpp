/*
 * Switches the clock between normal and slow. The switch is static, so it is cleared when the
 * component is destroyed.
 */
#include "game/event_scenes/effects/slow_motion.h"

#include "engine/core/clock.h"
#include "game/framework/core/pause_manager.h"

namespace game {

using namespace engine;

void SlowMotion::ToogleTime() {
    toggle = !toggle;
    ApplyTimeScale();
    icon->color = toggle ? Color{0, 1, 0, 1} : kWhite;
}

void SlowMotion::OnCreate() { PauseManager::OnPause.Add(this, &SlowMotion::OnPause); }

void SlowMotion::OnDestroy() {
    toggle = false;
    ApplyTimeScale();
}

void SlowMotion::OnPause(bool) { ApplyTimeScale(); }

void SlowMotion::ApplyTimeScale() {
    constexpr float kSlowScale = 0.3f;
    // While paused the clock is left alone; the pause event calls this again and applies the
    // switch after resuming.
    if (!PauseManager::IsPaused()) Clock::SetTimeScale(toggle ? kSlowScale : 1);
}

}  // namespace game
