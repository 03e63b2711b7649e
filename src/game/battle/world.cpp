/*
 * On each frame, moves the player's car back to the default x and z if it has left the square at a
 * watched height; its own height is kept.
 */
#include "game/battle/world.h"

#include "game/battle/roster/car_manager.h"
#include "game/vehicle/drive/car_controller.h"

namespace game::battle {

void World::OnFrame() {
    const engine::Ref<CarController> car = CarManager::Player();
    if (!car) return;
    const engine::Vec3 position = car->Object().Position();
    if (!IsInRange(position.y, _minYStopCheckDistance, _maxYCheckDistance)) return;
    if (IsInRange(position.x, _min, _max) && IsInRange(position.z, _min, _max)) return;
    car->RB()->SetPosition({_defaultPos.x, position.y, _defaultPos.y});
}

}  // namespace game::battle
