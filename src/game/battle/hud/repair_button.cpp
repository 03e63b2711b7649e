/*
 * Keeps the repair button's glow in step with the health of one car, from change events and from a
 * direct reading when enabled.
 */
#include "game/battle/hud/repair_button.h"

#include "game/battle/game_controller.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

void RepairButton::OnEnable() {
    Listen(CarHealth::OnChangeHealth, &RepairButton::CarHealth_OnChangeHealth);
    Listen(GameController::OnSetPlayerCarController, &RepairButton::GameController_OnSetPlayerCarController);
    // The car may have been set before this button began to listen, so it is fetched here, before
    // ShowNeed reads it.
    GameController_OnSetPlayerCarController();
    ShowNeed();
}

void RepairButton::GameController_OnSetPlayerCarController() {
    // A car that is already known is kept.
    if (!_car && GameController::Instance) _car = GameController::Instance->PlayerCarController;
}

void RepairButton::CarHealth_OnChangeHealth(CarController& car, int percent) {
    if (_car == &car) _glow->SetActive(percent <= kGlowPercent);
}

void RepairButton::ShowNeed() { _glow->SetActive(_car && _car->CarHealth()->PersantageHealth() <= kGlowPercent); }

}  // namespace game
