/*
 * Sends the player's standing on the first start in a run, and the chosen car with its skin on
 * request.
 */
#include "game/services/analytics/player_statistic_analytics.h"

#include "game/game_shell/bank.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/storage.h"
#include "platform/storage/preferences.h"

namespace game {

void PlayerStatisticAnalytics::OnStart() {
    // The flag is static, so a component created later in the run sends nothing.
    if (std::exchange(IsInited, true)) return;
    AnalyticsManager::Log("player_statistics", {{"coins", Bank::GetCountCurrency(Currency::Dollars)},
                                                {"day_battle_pass", Storage::CanOpenCar() + 1}});
}

void PlayerStatisticAnalytics::SendCarSkinAnalytic() {
    const std::string& car = SaveManager::instance->currentCarName;
    // A skin of -1 means that none is stored for this car.
    AnalyticsManager::Log("scene_start", {{"car", car}, {"skin", platform::Preferences::GetInt(car + "_TEXTURE", -1)}});
}

}  // namespace game
