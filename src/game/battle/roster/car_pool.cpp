/*
 * Hands out cars by tag, reusing one that is switched off and building another when none will do.
 * AddObjToPool has to come first for a tag, since it stores the template and the parent that Grow
 * builds from. Switching a car off is all it takes to make it a spare again.
 */
#include "game/battle/roster/car_pool.h"

#include <fmt/format.h>

#include "game/game_shell/pool/object_pool.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

CarController& CarPool::Pool::Grow() {
    // Off before it wakes, so that a spare costs nothing until it is taken.
    const Construction construction;
    SceneObject& object = _prefab.Instantiate(_root);
    // Numbered before it joins the list, so the first spare's name ends in 0.
    object.SetName(fmt::format("{}  {}", _prefab.Name(), cars.size()));
    object.SetActive(false);
    return *cars.emplace_back(object.Get<CarController>());
}

void CarPool::OnCreate() {
    if (!instance) instance = this;
}

void CarPool::AddObjToPool(const std::string& tag, const CarController& car, int size) {
    if (_poolDictionary.contains(tag)) return;
    // Spares come from the template behind the car; the car itself does not join the pool.
    Pool& pool = _poolDictionary[tag] = {car.Object().Origin(), Object().AddChild(tag)};
    for (int i = 0; i < size; ++i) pool.Grow();
}

Ref<CarController> CarPool::SpawnFromPool(const std::string& tag, Ref<SceneObject> root) {
    const auto entry = _poolDictionary.find(tag);
    if (entry == _poolDictionary.end()) return {};
    Pool& pool = entry->second;
    const auto spare = std::ranges::find_if(pool.cars, [](Ref<CarController> car) {
        return car && !car->Object().IsActive() && !car->CarHealth()->IsDie();
    });
    CarController& car = spare == pool.cars.end() ? pool.Grow() : **spare;
    car.Object().SetParent(root);
    car.Object().SetActive(true);
    // Runs at every reuse, not just the first.
    if (const auto listener = car.Object().Get<IPoolObject>()) listener->OnObjectSpawn();
    return car;
}

Ref<CarController> CarPool::SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation, Ref<SceneObject> root) {
    const Ref<CarController> car = SpawnFromPool(tag, root);
    // Set after OnObjectSpawn has run, so a listener does not see this pose yet.
    if (car) car->Object().SetPose(position, rotation);
    return car;
}

}  // namespace game
