/*
 * Chooses spawn points, puts new or returning cars on them, and tells the game and the room.
 * Online, the master publishes which points are free, and a player's car takes the point that the
 * room names; other players' cars are built from their announcements. A respawn has two stages:
 * the car is switched off and parked, then after a delay it is repaired, switched on and announced
 * through OnCarRespawn. All choices of a point end in TakePoint, except when the room names a
 * valid one.
 */
#include "game/battle/roster/car_spawner.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_manager.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/battle/roster/spawn_point.h"
#include "game/game_shell/extensions/enumerable_extensions.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/paint/material_saver.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/multiplayer/room_extension.h"
#include "game/multiplayer/room_nickname.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_control.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;

namespace {

constexpr const char* defaultCarName = "vaz2109";

float DistanceToNearestCar(const SpawnPoint& point) {
    // Stays at the largest float when the roster is empty, so all points then tie on distance.
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<CarController>& car : CarManager::GetCarControllers()) {
        nearest = std::min(nearest, Distance(car->Object().Position(), point.Object().Position()));
    }
    return nearest;
}

/// The first point that is free and safe, in list order. With none, one that is safe though busy, and at worst the one
/// under the press that comes down last; of those alike, the one furthest from any car.
Vec3 TakePoint(const CarSpawner::Points& points) {
    if (points.empty()) {
        Log::Error("The level has no spawn points, so the car is put in the middle");
        return {};
    }
    const auto free = std::ranges::find_if(points, [](Ref<SpawnPoint> point) { return point->IsAvailable(); });
    if (free != points.end()) return (*free)->GetPoint();
    const auto merit = [](Ref<SpawnPoint> point) {
        // Compared from left to right, and true ranks above false. So {true, 0, 4} beats {false,
        // 5, 90}, and distance counts only when the first two are equal: {true, 0, 9} beats {true,
        // 0, 4}.
        return std::tuple{point->IsSafePosition(), point->SecondsBeforeCrush(), DistanceToNearestCar(*point)};
    };
    return std::ranges::max(points, {}, merit)->GetPoint();
}

/// Metres. The owner sends the point's own position, and every game builds the level alike.
constexpr float kRespawnPointTolerance = 0.5f;

// A position 0.4 m from a point passes, and one 0.6 m away does not.
bool HasPointAt(const CarSpawner::Points& points, Vec3 position) {
    return std::ranges::any_of(points, [&](Ref<SpawnPoint> point) {
        return Distance(point->Object().Position(), position) <= kRespawnPointTolerance;
    });
}

}  // namespace

void CarSpawner::OnEnable() {
    Listen(EnemyCarSpawn::OnEnemieDie, &CarSpawner::RespawnEnemyCar);
    // A new master publishes the list again at once, without waiting for a point to change.
    Listen(NetworkManager::OnMasterClientChanged, &CarSpawner::SpawnPoint_OnSetBuisy);
    Listen(SpawnPoint::OnSetBuisy, &CarSpawner::SpawnPoint_OnSetBuisy);
}

Vec3 CarSpawner::GetSpawnPosition() {
    return TakePoint(VarStatic::Multyplayer ? MultiplayerSpawnPositions : SpawnPositions);
}

Vec3 CarSpawner::GetSafeSpawnPosition() { return TakePoint(SafeSpawnPositions); }

// TakePoint prefers the first free point in the list, so shuffling the list is what makes the
// choice random.
Vec3 CarSpawner::GetRandomSpawnPosition() { return TakePoint(EnumerableExtensions::Randomize(SpawnPositions)); }

Vec3 CarSpawner::GetSpawnPointMulti() {
    const int count = static_cast<int>(MultiplayerSpawnPositions.size());
    const int number = RoomExtension::GetFreeSpawnPoint(Realtime::Client().CurrentRoom(), count);
    // The room's number is checked before it is used as an index. With 8 points, 0 to 7 are taken
    // as they are, while -1 or 8 leaves the choice to TakePoint.
    return number >= 0 && number < count ? MultiplayerSpawnPositions[number]->GetPoint()
                                         : TakePoint(MultiplayerSpawnPositions);
}

bool CarSpawner::IsRespawnPoint(Vec3 position) const {
    // Safe points count only where the floor changes, the same condition under which RespawnCar
    // draws on them.
    return HasPointAt(MultiplayerSpawnPositions, position) ||
           (_gameController && _gameController->ChangableField() && HasPointAt(SafeSpawnPositions, position));
}

CarController& CarSpawner::CreateCar(const std::string& carName, Vec3 position, Quat rotation,
                                     Ref<SceneObject> parent) {
    const std::string chosen = SaveManager::instance ? SaveManager::instance->currentCarName : defaultCarName;
    // Every way into a level, offline or online, spawns the player's car here, so here the car is checked.
    const std::string name = carName.empty() ? BuyCarsDataHolder::CarToDrive(chosen) : carName;
    Template prefab = CarPrefabs::Find(name);
    if (!prefab) {
        Log::Warning("There is no car named \"{}\", so the default one is used", name);
        prefab = CarPrefabs::Find(defaultCarName);
    }
    return *prefab.Instantiate(position, rotation, parent).Get<CarController>();
}

CarController& CarSpawner::SpawnCar(Vec3 position, const std::string& carName) {
    // Zero stands for "no position given". The length is squared, so anything within 0.00001 of
    // the origin counts as zero.
    return CreateCar(carName, LengthSquared(position) < 1e-10f ? GetRandomSpawnPosition() : position);
}

CarController& CarSpawner::SpawnOwnOnlineCar(Vec3 position) {
    CarController& car = SpawnCar(position, "");
    car.DamageController()->SetInvulnerableTemp();
    car.Nickname()->SetName(Realtime::Client().Nickname());
    return car;
}

Ref<CarController> CarSpawner::SpawnCarNetwork() {
    if (!Realtime::Client().IsMaster()) {
        SpawnClient(true);
        return {};
    }
    CarController& car = SpawnOwnOnlineCar(GetSpawnPointMulti());
    OnMultiplayerCarSpawn.Raise(car);
    return car;
}

void CarSpawner::SpawnClient(bool spawn) {
    const Vec3 position = GetSpawnPointMulti();
    if (PlayerNameSaver::GetPlayerName() != Realtime::Client().Nickname()) return;
    // The empty car makes RespawnCar take the player's own.
    if (!spawn) return RespawnCar({}, position);

    CarController& car = SpawnOwnOnlineCar(position);
    CarManager::AddPlayer(car);
    if (SaveManager::CompetitionType != CompetitionType::Sandbox) OnMultiplayerCarSpawn.Raise(car);
}

CarController& CarSpawner::SpawnRequest(const platform::RoomEvent& eventData) {
    // Fields go by index: 0 position, 1 car name, 2 view id, 3 nickname, 4 colour, 5 texture. The
    // sender has to keep to this order and these types.
    const platform::Payload& data = eventData.data;
    // With no name, the car would be the one that this player has chosen.
    const std::string& carName = data.Get<std::string>(1);
    CarController& car = SpawnCar(data.Get<Vec3>(0), carName.empty() ? defaultCarName : carName);
    car.CarControl = car.Object().Add<MultiplayerControl>();
    car.NetworkView()->SetViewId(data.Get<int>(2));
    car.Nickname()->SetName(RoomNickname::ShownName(eventData.sender.number, data.Get<std::string>(3)));

    MaterialSaver& paint = *car.Object().Get<MaterialSaver>();
    paint.SetColor(data.Get<int>(4));
    paint.LoadTexture(data.Get<int>(5), car.CarScriptableObject().AssetName, false, false);
    // Raised last, so that listeners find the car with its control, view id, name and paint in
    // place.
    OnMultiplayerCarSpawn.Raise(car);
    return car;
}

void CarSpawner::SpawnPoint_OnSetBuisy() {
    // Only the master writes the list, so the clients do not overwrite one another's.
    if (!Realtime::Client().IsMaster()) return;
    std::vector<int> free;
    for (int i = 0; i < std::ssize(MultiplayerSpawnPositions); ++i) {
        if (MultiplayerSpawnPositions[i]->IsAvailable()) free.push_back(i);
    }
    // The whole list is sent each time, not the change. If points 0 and 2 of three are available,
    // it is {0, 2}, and GetSpawnPointMulti turns such a number back into a point.
    RoomExtension::SetFreeSpawnPoints(Realtime::Client().CurrentRoom(), free);
}

void CarSpawner::RespawnEnemyCar(CarController& car) {
    if (_gameController->IsEnemyResapwn()) RespawnCar(car);
}

void CarSpawner::RespawnCar(Ref<CarController> car) {
    if (_gameController->IsBattleEnd()) return;
    // Any client but the master asks the room for its point, so it goes through SpawnClient, which
    // ends in the overload below with the player's car.
    if (VarStatic::Multyplayer && !Realtime::Client().IsMaster()) return SpawnClient(false);
    RespawnCar(car, _gameController->ChangableField() ? GetSafeSpawnPosition() : GetSpawnPosition());
}

void CarSpawner::RespawnCar(Ref<CarController> car, Vec3 position) {
    if (!car) car = _gameController->PlayerCarController;
    // Off for the whole delay; FinishRespawn switches it on again.
    car->SetEnabled(false);
    ResetVelocity(*car, position);
    Tween::DelayedCall(this, kRespawnDelay, [this, car, position] {
        // The car may have gone during the delay, so the reference is tested again.
        if (car) FinishRespawn(*car, position);
    });
}

void CarSpawner::ResetVelocity(CarController& car, Vec3 position) { car.Place(position, 0, 0); }

void CarSpawner::FinishRespawn(CarController& car, Vec3 position) {
    // Placed a second time, so that it starts exactly on the point whatever moved it during the
    // delay.
    ResetVelocity(car, position);
    car.CarHealth()->FixCar(1, true, true);
    car.CarHealth()->Respawn();
    // Comes after the repair and the revival, so that the car is not switched on while still dead.
    car.SetEnabled(true);
    _gameController->RespawnCar(car);
    // Only the car's owner tells the room; a copy of another player's car sends nothing.
    if (VarStatic::Multyplayer && car.NetworkView()->IsMine()) {
        // Kept for whoever comes later: after the death that the room's cache tells them of, nothing else brings it
        // back.
        RaiseEventSender::SendRequest(EventType::RESPAWN, {car.NetworkView()->ViewId(), position},
                                      platform::Receivers::Others, platform::Caching::AddToRoomCache);
    }
    OnCarRespawn.Raise(car);
}

}  // namespace game
