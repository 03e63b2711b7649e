#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace platform {
struct RoomEvent;
}

namespace game {

class CarController;
class GameController;
class SpawnPoint;

/// Puts cars on spawn points: new ones, dead ones that come back, and those of other players.
class CarSpawner : public engine::Component {
public:
    using Points = std::vector<engine::Ref<SpawnPoint>>;

    /// Seconds for which a car is parked on its point before it is repaired.
    static constexpr float kRespawnDelay = 0.2f;

    static inline engine::Ref<CarSpawner> Instance;
    /// For every car of an online battle, the player's too.
    static inline engine::Event<CarController&> OnMultiplayerCarSpawn;
    /// A car is back and repaired.
    static inline engine::Event<CarController&> OnCarRespawn;

    // Set by the template.
    engine::Ref<GameController> _gameController;
    Points SpawnPositions;
    Points SafeSpawnPositions;         ///< For respawns where the floor changes.
    Points MultiplayerSpawnPositions;  ///< The room knows them by their index.

    // Each hands out the first point that is free and safe, or else the safe one furthest from any car.
    engine::Vec3 GetSpawnPosition();
    engine::Vec3 GetSafeSpawnPosition();
    engine::Vec3 GetRandomSpawnPosition();
    /// The point that the room names.
    engine::Vec3 GetSpawnPointMulti();
    /// Whether an online car's owner could have put it back here: on one of the points that it takes them from.
    bool IsRespawnPoint(engine::Vec3 position) const;

    /// An empty name is the chosen car; an unknown one is logged, and gives the default car.
    static CarController& CreateCar(const std::string& carName, engine::Vec3 position,
                                    engine::Quat rotation = engine::kNoRotation,
                                    engine::Ref<engine::SceneObject> parent = {});
    /// The same, at a random point when the position is zero.
    CarController& SpawnCar(engine::Vec3 position, const std::string& carName);
    /// The player's car, online. Only the master gets it back: any other client has put it in the roster already.
    engine::Ref<CarController> SpawnCarNetwork();
    /// The player's car on a client that is not the master: its first spawn, or else a respawn.
    void SpawnClient(bool spawn);
    /// Another player's car, from its announcement.
    CarController& SpawnRequest(const platform::RoomEvent& eventData);

    /// No car means the player's. After the end of the battle the first does nothing.
    void RespawnCar(engine::Ref<CarController> car);
    void RespawnCar(engine::Ref<CarController> car, engine::Vec3 position);

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    void RespawnEnemyCar(CarController& car);
    /// Stops the car dead on `position`, upright and facing +z. One move with the stop, so that its wheels, its gear
    /// and the camera that follows it start afresh there.
    static void ResetVelocity(CarController& car, engine::Vec3 position);
    void FinishRespawn(CarController& car, engine::Vec3 position);
    CarController& SpawnOwnOnlineCar(engine::Vec3 position);
    /// On the master, tells the room which points are free.
    void SpawnPoint_OnSetBuisy();
};

}  // namespace game
