#include "game/battle/awards/complete_buttle.h"

#include "game/battle/game_controller.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/save_manager.h"

namespace game {

void CompleteButtle::OnEnable() { Listen(GameController::OnEndBattle, &CompleteButtle::GameController_OnEndBattle); }

void CompleteButtle::GameController_OnEndBattle() {
    constexpr float kShowPanelDelay = 2;
    if (SaveManager::CompetitionType == CompetitionType::Halloween && _gameCompleteCanvasHalloween) {
        _gameCompleteCanvasHalloween->SetActive(true);
    } else {
        After(engine::RealSeconds(kShowPanelDelay), [this] { _gameCompleteCanvas->SetActive(true); });
    }
    SetAllActive(_goToDisable, false);
}

}  // namespace game
