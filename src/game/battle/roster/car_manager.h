#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class RigidBody;
}
namespace platform {
struct RoomEvent;
}

namespace game {

class CarController;
class CarSpawner;
class NetworkLevelManager;
class VehicleDamageController;

using CarList = std::vector<engine::Ref<CarController>>;

/// The roster of a level's cars. It spawns the player's as it is created, so it comes after all that listens for that.
/// Without a roster, every lookup finds nothing.
class CarManager : public engine::Component {
public:
    static inline engine::Ref<CarManager> instance;

    static inline engine::Event<CarController&> OnPlayerSpawn;
    /// With true before another player's car is put back on a spawn point, and with false after.
    static inline engine::Event<CarController&, bool> OnClientRespawn;
    /// With the cars that are left.
    static inline engine::Event<const CarList&> OnDisconnectPlayer;

    // Set by the template.
    bool _spawnInSamePoint = false;    ///< Offline, the player starts where this object stands.
    engine::Ref<CarSpawner> _spawner;  ///< Without one, it only lists the cars that it is given.
    engine::Ref<NetworkLevelManager> _networkLevelManager;

    static engine::Ref<CarController> Player() { return instance ? instance->player : nullptr; }
    /// In the order they came, dead ones included.
    static CarList GetCarControllers();
    const CarList& CarControllers() { return CheckCarsOnDisconnected(); }
    /// Drops the cars that have gone with their players.
    const CarList& CheckCarsOnDisconnected();

    static void AddCar(CarController& car);
    static void AddCars(const CarList& cars);
    static void RemoveCar(const CarController& car);
    /// Makes the car the player's and announces it, online also to the room.
    static void AddPlayer(CarController& car);

    static engine::Ref<VehicleDamageController> GetVehicleDamageController(engine::Ref<engine::RigidBody> rigidbody);
    /// Of the living cars other than `target`.
    static engine::Ref<CarController> GetNearestCar(engine::Ref<CarController> target, engine::Vec3 point);
    /// A living car other than `target`, if there is one; else any.
    static engine::Ref<CarController> GetRandomCar(engine::Ref<CarController> target);
    engine::Ref<CarController> GetCarByViewID(int id) const;
    bool HasViewID(int id) const { return static_cast<bool>(GetCarByViewID(id)); }

    /// Builds another player's car from its announcement. Each gets one.
    void SpawnRequest(const platform::RoomEvent& eventData);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { CheckCarsOnDisconnected(); }

    void SpawnPlayer();
    void OnEvent(const platform::RoomEvent& eventData);
    void RespawnPlayerEventHandler(int viewId, engine::Vec3 position);

    engine::Ref<CarController> player;
    CarList _carControllers;
};

}  // namespace game
