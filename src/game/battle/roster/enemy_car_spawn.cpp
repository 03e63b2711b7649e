/*
 * Spawns the bots of an offline battle at the start and follows each through death and return.
 * CreateBot builds a car, and Enlist gives it a driver and listens for its death. A death moves
 * the car from the living list to the dead one and raises OnEnemieDie, which CarSpawner answers
 * with a respawn if the battle allows it; OnCarRespawn then moves the car back. The drivers have a
 * list of their own, from which one is picked to hunt the player.
 */
#include "game/battle/roster/enemy_car_spawn.h"

#include "engine/core/log.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_pool.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/battle/roster/car_spawner.h"
#include "game/battle/roster/enemy_config.h"
#include "game/game_shell/extensions/enumerable_extensions.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/ai/pursuit_ai_control.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;

namespace {

int ChooseBotCount() {
    constexpr int kMemoryForMoreBots = 6000;  // MB
    // A configured count comes first, whatever the device's memory.
    if (EnemyConfig::IsEnemyCountConfig) return EnemyConfig::EnemyCount;
    if (platform::Device::MemoryMegabytes() < kMemoryForMoreBots) return EnemyConfig::kFewest;
    return Random::Int(EnemyConfig::kFewest, EnemyConfig::kMost + 1);
}

/// Those of the names that have a template, in the registry's order.
std::vector<std::string> Available(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    // Names without a template drop out here, so a bot is not replaced by CreateCar's default car.
    for (const Template& prefab : CarPrefabs::CarsPrefabsFromBundle) {
        if (std::ranges::count(names, prefab.Name()) > 0) found.push_back(prefab.Name());
    }
    return found;
}

/// False when the car is not in `from`.
bool Transfer(CarController& car, CarList& from, CarList& to) {
    // The result tells the callers whether the car really changed state, so an event about some
    // other car has no effect on the lists.
    if (std::erase(from, &car) == 0) return false;
    to.emplace_back(car);
    return true;
}

}  // namespace

void EnemyCarSpawn::OnEnable() {
    Listen(GameController::OnEnemyRespawn, &EnemyCarSpawn::GameController_OnEnemyRespawn);
    Listen(CarSpawner::OnCarRespawn, &EnemyCarSpawn::CarSpawner_OnCarRespawn);
    Listen(PursuitAIControl::OnSetTargetRB, &EnemyCarSpawn::PursuitAIControl_OnSetTargetRB);
}

void EnemyCarSpawn::OnStart() {
    // Removes the whole object, not just this component.
    if (!VarStatic::SpawnBot) return Destroy(Object());
    if (VarStatic::Multyplayer) return Log::Info("Load plyersCars");
    SaveManager::CompetitionType == CompetitionType::Halloween ? SpawnHalloweenEnemyCar() : SpawnEnemyCar();
}

void EnemyCarSpawn::SpawnEnemyCar() {
    const std::vector<std::string> candidates = Available(_optimazedCars);
    // No candidates means no turns, so Random::Pick is not called on an empty list.
    for (int left = candidates.empty() ? 0 : ChooseBotCount(); left > 0; --left) {
        const std::string& name = Random::Pick(candidates);
        // The same model may be drawn twice. The pool ignores a tag that it has already, so each
        // model gets one spare however many bots use it.
        _pool->AddObjToPool(name, CreateBot(name, true), 1);
    }
    OnEnemiesSpawn.Raise(_carModelsEnemy);
}

void EnemyCarSpawn::SpawnHalloweenEnemyCar() {
    // One bot for each available name: no random count, no spares in the pool and no nav mesh.
    for (const std::string& name : Available(ArrayExtentions::Add(_halloweenEventsCars, _volvotruck))) {
        VehicleDamageController& damage = *CreateBot(name, false).DamageController();
        name == _volvotruck ? damage.SetInvulnerable(true) : damage.SetMaxDamage(true);
    }
    OnEnemiesSpawn.Raise(_carModelsEnemy);
}

CarController& EnemyCarSpawn::CreateBot(const std::string& carName, bool useNavMesh) {
    CarController& car =
        CarSpawner::CreateCar(carName, CarSpawner::Instance->GetSpawnPosition(), kNoRotation, Object());
    Enlist(car, useNavMesh);
    CarManager::AddCar(car);
    return car;
}

PursuitAIControl& EnemyCarSpawn::Enlist(CarController& car, bool useNavMesh) {
    // Held while the driver is added, so that its settings are filled in before it wakes.
    const Construction construction;
    auto& driver = car.Object().Add<PursuitAIControl>();
    driver.PursuitAIConfigAsset = PursuitAIConfig;
    driver.AIConfigAsset = PursuitAIConfig;
    driver._useNavMesh = useNavMesh;
    car.CarHealth()->OnDieCarController.Add(this, &EnemyCarSpawn::CarHealth_OnDieCarController);
    _carModelsEnemy.emplace_back(car);
    _carModelsEnemyPursuitAIControl.emplace_back(driver);
    return driver;
}

Color EnemyCarSpawn::GetColor() {
    // Dealt like a pack of cards: each entry of ColorsBodyCar comes up once before the list is
    // shuffled again.
    if (_colorsQueue.empty()) CreateColorsQueue();
    const Color color = _colorsQueue.at(0);
    _colorsQueue.pop_front();
    return color;
}

void EnemyCarSpawn::CreateColorsQueue() {
    _colorsQueue = EnumerableExtensions::ToQueue(EnumerableExtensions::Randomize(ColorsBodyCar));
}

void EnemyCarSpawn::CarHealth_OnDieCarController(CarController& car) {
    if (!Transfer(car, _carModelsEnemy, _carModelsEnemyDied)) return;
    car.Object().Get<PursuitAIControl>()->FreezeMove();
    // Raised once the car is in the dead list, because CarSpawner_OnCarRespawn looks for it there
    // when it comes back.
    OnEnemieDie.Raise(car);
}

void EnemyCarSpawn::CarSpawner_OnCarRespawn(CarController& car) {
    // The event also comes for the player's car, which is in neither list and so is passed over.
    if (Transfer(car, _carModelsEnemyDied, _carModelsEnemy)) car.Object().Get<PursuitAIControl>()->UnfreezeMove();
}

void EnemyCarSpawn::PursuitAIControl_OnSetTargetRB() {
    const Ref<RigidBody> player = CarManager::Player()->RB();
    const auto huntsPlayer = [&](Ref<PursuitAIControl> driver) {
        return driver->Target() && driver->Target()->Rigidbody == player;
    };
    // One hunter is enough, so nothing changes while some driver already has the player as its
    // target.
    if (_carModelsEnemyPursuitAIControl.empty() || std::ranges::any_of(_carModelsEnemyPursuitAIControl, huntsPlayer))
        return;
    Random::Pick(_carModelsEnemyPursuitAIControl)->SetTargetRB(EnemyCarTarget{*player, true});
}

void EnemyCarSpawn::GameController_OnEnemyRespawn(CarController& car) {
    // Unlike CreateBot, this takes a car that exists already, and sets it on the player at once
    // instead of leaving that to a random pick.
    PursuitAIControl& driver = Enlist(car, true);
    driver.UnfreezeMove();
    driver.SetTargetRB(EnemyCarTarget{*CarManager::Player()->RB(), true});
}

}  // namespace game
