#include "game/battle/roster/car_manager.h"

#include "engine/core/random.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void CarManager::OnCreate() {
    if (!instance) instance = this;
}

void CarManager::AddCar(CarController& car) {
    if (instance && std::ranges::count(instance->_carControllers, Ref{car}) == 0)
        instance->_carControllers.emplace_back(car);
}

Ref<VehicleDamageController> CarManager::GetVehicleDamageController(Ref<RigidBody> rigidbody) {
    if (!instance) return nullptr;
    for (const Ref<CarController>& car : instance->_carControllers) {
        if (car && car->RB() == rigidbody) return car->DamageController();
    }
    return nullptr;
}

std::vector<Ref<CarController>> CarManager::LivingCarsBut(Ref<CarController> target) {
    if (!instance) return {};
    std::vector<Ref<CarController>> cars = instance->_carControllers;
    std::erase_if(cars,
                  [&](const Ref<CarController>& car) { return !car || car == target || car->EngineHealth() <= 0; });
    return cars;
}

Ref<CarController> CarManager::GetNearestCar(Ref<CarController> target, Vec3 point) {
    const std::vector<Ref<CarController>> cars = LivingCarsBut(target);
    const auto distance = [&](const Ref<CarController>& car) {
        return Distance(car->RB()->WorldCenterOfMass(), point);
    };
    return cars.empty() ? nullptr : std::ranges::min(cars, {}, distance);
}

Ref<CarController> CarManager::GetRandomCar(Ref<CarController> target) {
    const std::vector<Ref<CarController>> cars = LivingCarsBut(target);
    return cars.empty() ? nullptr : Random::Pick(cars);
}

}  // namespace game
