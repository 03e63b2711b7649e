/*
 * Picks a random start, from the template's list or else from the tagged objects, and has
 * CarSpawner::CreateCar build the car there.
 */
#include "game/battle/roster/car_model.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/battle/roster/car_spawner.h"

namespace game {

void CarModel::OnCreate() {
    if (StartPositions.empty()) StartPositions = engine::World::FindAllWithTag("Respawn");
    const engine::SceneObject& start = *engine::Random::Pick(StartPositions);
    CarSpawner::CreateCar("", start.Position(), start.Rotation());
}

}  // namespace game
