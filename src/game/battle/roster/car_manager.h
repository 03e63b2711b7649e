#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"

namespace game {

class CarController;
class VehicleDamageController;

/// The roster of a level's cars. Without one, every lookup finds nothing.
class CarManager : public engine::Component {
public:
    static inline engine::Ref<CarManager> instance;
    static inline engine::Event<CarController&> OnPlayerSpawn;

    static engine::Ref<CarController> Player() { return instance ? instance->_player : nullptr; }
    static void AddCar(CarController& car);
    static engine::Ref<VehicleDamageController> GetVehicleDamageController(engine::Ref<engine::RigidBody> rigidbody);
    /// Among the living cars other than `target`.
    static engine::Ref<CarController> GetNearestCar(engine::Ref<CarController> target, engine::Vec3 point);
    static engine::Ref<CarController> GetRandomCar(engine::Ref<CarController> target);

private:
    void OnCreate() override;
    static std::vector<engine::Ref<CarController>> LivingCarsBut(engine::Ref<CarController> target);

    engine::Ref<CarController> _player;
    std::vector<engine::Ref<CarController>> _carControllers;
};

}  // namespace game
