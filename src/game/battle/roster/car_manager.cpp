/*
 * Keeps the list of cars in the battle and the player's own car, and answers searches over them.
 * OnCreate claims `instance` and spawns the player's car, which joins the list through AddPlayer;
 * rivals join through AddCar, from OnEnemyRespawn or from another player's spawn request. Entries
 * can go empty when a car is gone, so searches skip or drop them. Room events respawn and rename
 * cars, which are found by their view id. Until `instance` is set, the static searches return
 * nothing.
 */
#include "game/battle/roster/car_manager.h"

#include "engine/core/log.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_model.h"
#include "game/battle/roster/car_spawner.h"
#include "game/framework/core/random_utils.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/garage/upgrades/car_upgrades.h"
#include "game/multiplayer/car_network.h"
#include "game/multiplayer/event_type.h"
#include "game/multiplayer/network_level_manager.h"
#include "game/multiplayer/room_nickname.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::RoomEvent;

namespace {

constexpr const char* kHalloweenCar = "Katafalk";

// A car with no EngineDamageableObject counts as living. The car itself must not be empty, which
// holds because the callers search the list from GetCarControllers.
bool IsLivingRival(Ref<CarController> car, Ref<CarController> asker) {
    return car != asker && !(car->EngineDamageableObject && car->EngineDamageableObject->IsDead());
}

void FixCarClient(Ref<CarController> car) {
    if (car) car->CarHealth()->FixCopyAfterRespawn();
}

}  // namespace

void CarManager::OnCreate() {
    // A second manager leaves the first in charge and spawns no player.
    if (instance) return;
    if (World::FindFirst<CarModel>()) {
        Log::Error("HERE IS CAR MODEL COMPONENT IN SCENE! IT WILL CONFLICT WITH CURRENT COMPONENT!");
    }
    // Must come before SpawnPlayer, because AddCar and AddPlayer work through `instance`.
    instance = this;
    if (_spawner) SpawnPlayer();
}

void CarManager::OnEnable() {
    Listen(platform::Realtime::Client().OnEvent, &CarManager::OnEvent);
    Listen(GameController::OnEnemyRespawn, &CarManager::AddCar);
}

void CarManager::SpawnPlayer() {
    if (VarStatic::Multyplayer) {
        // If the network spawn yields no car, there is no player and OnPlayerSpawn is not raised.
        if (const Ref<CarController> car = _spawner->SpawnCarNetwork()) AddPlayer(*car);
        return;
    }
    const bool isHalloween = SaveManager::CompetitionType == CompetitionType::Halloween;
    const Vec3 position = _spawnInSamePoint ? Object().Position() : _spawner->GetRandomSpawnPosition();
    AddPlayer(CarSpawner::CreateCar(isHalloween ? kHalloweenCar : "", position));
}

void CarManager::AddPlayer(CarController& car) {
    // The order matters to those who hear OnPlayerSpawn: by then the car has its upgrades, is in
    // the list and is set as `player`.
    CarUpgrades::Apply(car);
    AddCar(car);
    instance->player = car;
    if (VarStatic::Multyplayer) instance->StartRoutine(instance->_networkLevelManager->SandSpawnEvent(car));
    OnPlayerSpawn.Raise(car);
}

CarList CarManager::GetCarControllers() {
    // Works on a copy, so the stored list keeps its empty entries and callers may change what they
    // get.
    CarList cars = instance ? instance->_carControllers : CarList{};
    std::erase(cars, Ref<CarController>{});
    return cars;
}

const CarList& CarManager::CheckCarsOnDisconnected() {
    // Unlike GetCarControllers, this cleans the stored list itself, and raises the event only if
    // something was removed. A second call with no further loss is silent.
    if (std::erase(_carControllers, Ref<CarController>{}) > 0) OnDisconnectPlayer.Raise(_carControllers);
    return _carControllers;
}

void CarManager::AddCar(CarController& car) {
    if (instance && std::ranges::count(instance->_carControllers, Ref{car}) == 0)
        instance->_carControllers.emplace_back(car);
}

void CarManager::AddCars(const CarList& cars) {
    // Appends the cars as they come, without AddCar's check, so a car that is already listed would
    // be listed twice.
    if (instance) std::ranges::copy(cars, std::back_inserter(instance->_carControllers));
}

void CarManager::RemoveCar(const CarController& car) {
    if (instance) std::erase(instance->_carControllers, &car);
}

Ref<VehicleDamageController> CarManager::GetVehicleDamageController(Ref<RigidBody> rigidbody) {
    if (!instance) return {};
    for (const Ref<CarController>& car : instance->_carControllers) {
        if (car && car->RB() == rigidbody) return car->DamageController();
    }
    return {};
}

Ref<CarController> CarManager::GetNearestCar(Ref<CarController> target, Vec3 point) {
    CarList rivals = GetCarControllers();
    std::erase_if(rivals, [&](Ref<CarController> car) { return !IsLivingRival(car, target); });
    // std::ranges::min needs at least one element, so an empty list has to leave here.
    if (rivals.empty()) return {};
    return std::ranges::min(rivals, {},
                            [&](Ref<CarController> car) { return Distance(point, car->RB()->WorldCenterOfMass()); });
}

Ref<CarController> CarManager::GetRandomCar(Ref<CarController> target) {
    if (!instance) return {};
    // The filter leaves out the asker and the dead, as in GetNearestCar.
    return Utils::GetRandomElement(GetCarControllers(),
                                   [&](Ref<CarController> car) { return IsLivingRival(car, target); });
}

Ref<CarController> CarManager::GetCarByViewID(int id) const {
    for (const Ref<CarController>& car : _carControllers) {
        // A car may have no network view, so that is tested before its id is read.
        if (car && car->NetworkView() && car->NetworkView()->ViewId() == id) return car;
    }
    return {};
}

void CarManager::SpawnRequest(const RoomEvent& eventData) {
    const int viewId = eventData.data.Get<int>(2);
    if (HasViewID(viewId)) return;  // Said again: the cache replays it to whoever comes back, and anyone may repeat it.
    const auto isSenders = [sender = eventData.sender](Ref<CarController> car) {
        return sender.Owns(car->NetworkView()->ViewId());
    };
    // One car to a player: a sender who owns listed view 7 and asks for view 8 passes the test
    // above, since 8 is new, and is stopped here.
    if (std::ranges::any_of(GetCarControllers(), isSenders)) {
        return Log::Warning("Player {} has a car already", eventData.sender.number);
    }
    AddCar(_spawner->SpawnRequest(eventData));
}

void CarManager::OnEvent(const RoomEvent& eventData) {
    const platform::Payload& data = eventData.data;
    if (eventData.code == EventType::RESPAWN) RespawnPlayerEventHandler(data.Get<int>(0), data.Get<Vec3>(1));
    if (eventData.code == EventType::UPDATE_NICKNAME_IN_LEVEL) {
        // Both events carry the view id first. A name for a car that is not listed here is
        // dropped.
        if (const auto car = GetCarByViewID(data.Get<int>(0))) {
            car->Nickname()->SetName(RoomNickname::ShownName(eventData.sender.number, data.Get<std::string>(1)));
        }
    }
}

void CarManager::RespawnPlayerEventHandler(int viewId, Vec3 position) {
    const Ref<CarController> car = GetCarByViewID(viewId);
    if (!car) return Log::Info("Player with viewID {} dosn't exist in CarManager", viewId);
    if (car->NetworkView()->IsMine()) return;  // The room's cache tells whoever comes back of their own respawns too.
    // Only a wreck comes back, and only on a spawn point: anything else would be a jump to wherever its owner likes.
    const Ref<CarNetwork> copy = car->Object().Get<CarNetwork>();
    if (!copy || !copy->IsDueToRespawn() || !_spawner || !_spawner->IsRespawnPoint(position)) {
        return Log::Warning("Ignored a respawn of view {} at ({}, {}, {})", viewId, position.x, position.y, position.z);
    }

    // This call and the last one, with false, bracket the respawn, so listeners can tell its start
    // from its end.
    OnClientRespawn.Raise(*car, true);
    car->SetEnabled(true);
    car->Place(position, 0, 0);
    car->CarHealth()->Respawn();
    GameController::Instance->RespawnCar(*car);
    // Only scheduled here, so it runs after the closing event below. The car may be gone by then,
    // which is why FixCarClient tests it.
    After(Seconds(CarSpawner::kRespawnDelay), [car] { FixCarClient(car); });
    OnClientRespawn.Raise(*car, false);
}

}  // namespace game
