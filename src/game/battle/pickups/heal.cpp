/*
 * Lays repair kits on the level's spots and mends the cars that touch them. The spawner works
 * through a shuffled queue of spots, laying a kit when its timer is full, the number of active
 * kits is below the limit and a spot is free. Online only the master does this; the other games
 * lay the same kit through SyncHealRPC, which first checks the position against their own spots.
 * When a ring falls, its spots report themselves and the queue is rebuilt without them.
 */
#include "game/battle/pickups/heal.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "game/battle/car_of.h"
#include "game/event_scenes/cube_battle/cube_disconnecter.h"
#include "game/game_shell/extensions/enumerable_extensions.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/damage/car_health.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSyncCall = "SyncHealRPC";
/// How near a kit lies to its spot.
constexpr float kSpotMetres = 0.5f;

}  // namespace

void Heal::OnContactBegin(const Contact& contact) {
    if (!_isTrigger) Repair(contact.otherBody);
}

void Heal::OnTriggerBegin(Collider& other) {
    if (_isTrigger) Repair(other.Body());
}

void Heal::Repair(Ref<RigidBody> body) {
    const Ref<CarController> car = CarOf(body);
    // A kit that has just been switched off can still get a contact from the same physics step,
    // and must not mend a second car.
    if (!car || !IsActiveAndEnabled()) return;
    car->CarHealth()->FixCar(_healAmount, false, false);
    if (_disableOnCollision) Object().SetActive(false);
    OnHeal.Raise();
}

void HealPoint::OnEnable() {
    Listen(Vantor::CubeDisconnecter::OnDissconectCubes, [this](int ring) {
        if (ring != _lineIndex) return;
        Object().SetActive(false);
        OnDisableHealPoint.Raise(*this);
    });
}

void HealsSpawner::OnEnable() {
    Listen(HealPoint::OnDisableHealPoint, &HealsSpawner::HealPoint_OnDisableHealPoint);
    _view->Answer(kSyncCall, this, &HealsSpawner::SyncHealRPC);
}

void HealsSpawner::OnStart() {
    // Called for the copy it makes, which must exist before the first kit laid shortens
    // `_healPoint`.
    LevelSpots();
    ShuffleSpots();
}

const std::vector<Ref<SceneObject>>& HealsSpawner::LevelSpots() {
    // A master takes its spots out of `_healPoint` as it uses them, and a player may become the master and then not.
    if (_levelSpots.empty()) _levelSpots = _healPoint;
    return _levelSpots;
}

void HealsSpawner::ShuffleSpots() {
    _healPointsQueue = EnumerableExtensions::ToQueue(EnumerableExtensions::Randomize(_healPoint));
}

void HealsSpawner::OnFrame() {
    if (_healPointsQueue.empty() || (VarStatic::Multyplayer && !platform::Realtime::Client().IsMaster())) return;
    if (_timer < _spawnTime) {
        _timer += Clock::Delta();
        return;
    }
    // The timer stays full while the limit is reached or no spot is free, so the check is repeated
    // every frame until a kit can be laid.
    if (ActiveHeals() >= _maxActiveHeals) return;
    // One kit to a spot, as every other game takes it.
    const auto free = std::ranges::find_if(_healPointsQueue,
                                           [this](const Ref<SceneObject>& each) { return !IsTaken(each->Position()); });
    if (free == _healPointsQueue.end()) return;

    const Ref<SceneObject> spot = *free;
    _healPointsQueue.erase(free);
    _healPointsQueue.push_back(spot);
    // The queue keeps the spot for a later turn, but the list loses it, so the next ShuffleSpots
    // queues only spots that were never used.
    std::erase(_healPoint, spot);
    _timer = 0;

    const Vec3 position = spot->Position();
    SceneObject& pickup = Lay(position);
    if (_setChild) pickup.SetParent(spot);
    _view->CallOthers(kSyncCall, {position.x, position.y, position.z});
}

int HealsSpawner::ActiveHeals() const {
    return static_cast<int>(
        std::ranges::count_if(_spawnedHeal, [](Ref<Heal> heal) { return heal && heal->IsActiveAndEnabled(); }));
}

bool HealsSpawner::IsTaken(Vec3 spot) const {
    return std::ranges::any_of(_spawnedHeal, [&](Ref<Heal> heal) {
        return heal && heal->IsActiveAndEnabled() && Distance(heal->Object().Position(), spot) <= kSpotMetres;
    });
}

SceneObject& HealsSpawner::Lay(Vec3 position) {
    SceneObject& pickup = *_objectPool->SpawnFromPool("Healing", position, kNoRotation);
    // The pool hands the same kits out again. Adding one twice would call Heal_OnHeal twice for a
    // pickup and count the kit twice against the limit.
    if (const Ref<Heal> heal = pickup.Get<Heal>(); heal && std::ranges::count(_spawnedHeal, heal) == 0) {
        heal->OnHeal.Add(this, &HealsSpawner::Heal_OnHeal);
        _spawnedHeal.push_back(heal);
    }
    return pickup;
}

void HealsSpawner::SyncHealRPC(float x, float y, float z) {
    const Vec3 position{x, y, z};
    // A spot that has gone down with its ring is no longer one.
    const auto spot = std::ranges::find_if(LevelSpots(), [&](const Ref<SceneObject>& each) {
        return each && each->IsActiveInHierarchy() && Distance(each->Position(), position) <= kSpotMetres;
    });
    if (spot == LevelSpots().end()) {
        return Log::Warning("Ignored a repair kit at ({}, {}, {}), where the level has no spot", x, y, z);
    }
    if (IsTaken((*spot)->Position())) {
        return Log::Warning("Ignored a repair kit at ({}, {}, {}), where one lies already", x, y, z);
    }
    Lay(position);
}

void HealsSpawner::Heal_OnHeal() {
    // A full timer means that the spawner was held up, so a kit taken then starts a whole new wait
    // instead of being replaced at once. A timer still running, say at 4 of 10 seconds, is left
    // alone.
    if (_timer >= _spawnTime) _timer = 0;
}

void HealsSpawner::HealPoint_OnDisableHealPoint(HealPoint& point) {
    std::erase(_healPoint, &point.Object());
    ShuffleSpots();
    // Each lost spot puts the next kit off by up to a second: 6 becomes 5, and 0.4 becomes 0.
    _timer = Clamp(_timer - 1, 0, _spawnTime);
}

}  // namespace game
