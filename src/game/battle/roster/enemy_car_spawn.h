#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "game/battle/roster/car_manager.h"

namespace game {

class CarPool;
class PursuitAIControl;
struct PursuitAIConfigAsset;

/// Fills an offline battle with bots, which become its children, and keeps at least one of them on the player.
class EnemyCarSpawn : public engine::Component {
public:
    static inline engine::Event<const CarList&> OnEnemiesSpawn;
    /// Once for each life.
    static inline engine::Event<CarController&> OnEnemieDie;

    // Set by the template.
    std::vector<engine::Color> ColorsBodyCar;
    engine::Ref<CarPool> _pool;
    std::shared_ptr<const PursuitAIConfigAsset> PursuitAIConfig;
    std::vector<std::string> _optimazedCars{"Volga",
                                            "vaz2114",
                                            "Supra",
                                            "RAM",
                                            "Nissan-Skyline-R33",
                                            "Mustang",
                                            "Lexus_es350",
                                            "Ford-Focus-3-Hatchback",
                                            "Eclipse",
                                            "Cybertruck",
                                            "CLS",
                                            "221"};
    std::vector<std::string> _halloweenEventsCars{"Kamikazi 1", "Kamikazi 2", "Kamikazi 3"};
    std::string _volvotruck = "MAD Truck";

    void SpawnEnemyCar();
    /// The lorry, which nothing hurts, and the wrecks, which blow up on whatever they hit.
    void SpawnHalloweenEnemyCar();
    /// Deals the colours out in a random order.
    engine::Color GetColor();

private:
    void OnEnable() override;
    void OnStart() override;

    CarController& CreateBot(const std::string& carName, bool useNavMesh);
    PursuitAIControl& Enlist(CarController& car, bool useNavMesh);
    void CreateColorsQueue();
    void CarHealth_OnDieCarController(CarController& car);
    void CarSpawner_OnCarRespawn(CarController& car);
    void PursuitAIControl_OnSetTargetRB();
    void GameController_OnEnemyRespawn(CarController& car);

    CarList _carModelsEnemy;
    CarList _carModelsEnemyDied;
    std::vector<engine::Ref<PursuitAIControl>> _carModelsEnemyPursuitAIControl;
    std::deque<engine::Color> _colorsQueue;
};

}  // namespace game
