/*
 * Switches the screen over when GameController raises OnEndBattle. The Halloween canvas, if that
 * is the mode and it is set, opens at once, and otherwise the usual canvas opens after a delay.
 */
#include "game/battle/awards/complete_buttle.h"

#include "game/battle/game_controller.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/save_manager.h"
#include "game/vehicle/hud/car_state_ui.h"

namespace game {

void CompleteButtle::OnEnable() { Listen(GameController::OnEndBattle, &CompleteButtle::GameController_OnEndBattle); }

void CompleteButtle::GameController_OnEndBattle() {
    constexpr float kShowPanelDelay = 2;
    if (SaveManager::CompetitionType == CompetitionType::Halloween && _gameCompleteCanvasHalloween) {
        _gameCompleteCanvasHalloween->SetActive(true);
    } else {
        // Only the panel waits these 2 seconds; the hiding below runs in the same call.
        After(engine::RealSeconds(kShowPanelDelay), [this] { _gameCompleteCanvas->SetActive(true); });
    }
    SetAllActive(_goToDisable, false);
    HidePlayersDashboard();
}

void CompleteButtle::HidePlayersDashboard() {
    // The rig is the player car's own, made at the spawn, so no template can list it.
    const engine::Ref<InitializePlayer> rig = GameController::Instance ? GameController::Instance->Player1 : nullptr;
    // Without a controller or a first player there is no dashboard to hide.
    if (!rig) return;
    if (const engine::Ref<CarStateUI> dashboard = rig->Object().GetInChildren<CarStateUI>()) {
        dashboard->Object().SetActive(false);
    }
}

}  // namespace game
