/*
 * Uses a stored count of earlier visits to announce the first one and to ask for a review on the
 * second.
 */
#include "game/game_shell/settings/rate_manager.h"

#include "game/services/app_store/in_app_review.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

void GoogleRateManager::OnStart() {
    constexpr int kLastCounted = 3;
    const int visits = Preferences::GetInt(_numberOfVisitsKey);
    OnCheckFirstRun.Raise(visits == 0);
    if (visits == 1) After(Seconds(1), [] { InAppReview::Launch(); });
    // The count read above excludes this visit, so 1 means the second. It stops at 3, after which
    // nothing more is written.
    if (visits < kLastCounted) Preferences::SetInt(_numberOfVisitsKey, visits + 1);
}

}  // namespace game
