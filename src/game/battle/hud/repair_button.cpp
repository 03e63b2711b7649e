#include "game/battle/hud/repair_button.h"

#include "game/battle/roster/car_manager.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

void RepairButton::OnEnable() {
    Listen(CarHealth::OnChangeHealth, &RepairButton::ShowNeed);
    ShowNeed();
}

void RepairButton::ShowNeed() {
    constexpr int kGlowPercent = 30;
    const engine::Ref<CarController> car = CarManager::Player();
    _glow->SetActive(car && car->CarHealth()->PersantageHealth() <= kGlowPercent);
}

}  // namespace game
