/*
 * Each frame a pilot with a car first runs for its goal, then checks whether that goal is used up,
 * and last turns for the centre when near the field's edge, so a goal chosen now is run for in the
 * next frame. Events, hits and the search for another car set goals through SetTarget, which
 * guards a fixed one; only the pumpkin event's branch in ChangeTarget writes the goal directly. A
 * body goal refreshes _targetPos every frame, while a point goal leaves _target empty. SetPursitAI
 * has to supply the car before any of this runs.
 */
#include "game/event_scenes/cube_battle/nav_mesh_enemy_target.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/game_controller.h"
#include "game/battle/pickups/gift.h"
#include "game/battle/roster/car_manager.h"
#include "game/battle/roster/car_spawner.h"
#include "game/event_scenes/cube_battle/cube_disconnecter.h"
#include "game/event_scenes/cube_battle/nav_mesh_field.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStalledSpeed = 0.5f;
constexpr float kOtherFloorHeight = 5;
constexpr float kCloseEnoughToFollow = 4;  ///< A pilot put back on its car that is nearer than this runs on.
constexpr float kArrivalDistance = 10;
constexpr float kFallenHeight = -1;
constexpr float kEdgeDistance = 10;
constexpr float kLongestLeash = 4;  ///< How far ahead of a slow car it may run.

/// In the pumpkin event every bot hunts the player.
bool HuntsPlayer() { return SaveManager::CompetitionType == CompetitionType::Halloween; }

Ref<CarController> PlayerCar() {
    return GameController::Instance ? GameController::Instance->PlayerCarController : nullptr;
}

/// From 1 down to 0 as a pilot gets too far ahead of its car, which steers straight at it: one that has gone on round a
/// hole would lead its car across.
float LeashSlack(float lead, float carSpeed) { return Clamp01(2 - lead / (kLongestLeash + 0.4f * carSpeed)); }

}  // namespace

// Empty if there is no controller, the pool gives nothing or the object carries no pilot. The
// level's acceleration is set again at every spawn.
Ref<NavMeshEnemyTarget> NavMeshController::GetNavMeshTarget() {
    const Ref<SceneObject> object = instance ? instance->_objectPool->SpawnFromPool(_navMeshAgentPoolTag) : nullptr;
    const Ref<NavMeshEnemyTarget> pilot = object ? object->Get<NavMeshEnemyTarget>() : nullptr;
    if (pilot) pilot->SetAcceleration(instance->_agentsAcceleration);
    return pilot;
}

// The pilot is added last because its OnCreate looks up the other two components.
void NavMeshEnemyTarget::Build(SceneObject& object) {
    object.Add<RigidBody>().SetKinematic(true);
    object.Add<NavAgent>().speed = 10;
    object.Add<NavMeshEnemyTarget>();
}

void NavMeshEnemyTarget::OnCreate() {
    _agent = Object().Get<NavAgent>();
    _rigidbody = Object().Get<RigidBody>();
}

void NavMeshEnemyTarget::OnEnable() {
    Listen(CarSpawner::OnCarRespawn, &NavMeshEnemyTarget::OnCarRespawn);
    Listen(GiftSpawner::OnAppear, [this](RigidBody&, SceneObject& point) { OnGiftAppear(point.Position()); });
    Listen(Vantor::CubeDisconnecter::OnPrepareToDissconectCubes, &NavMeshEnemyTarget::HeadForCenter);
    Listen(Bridge::OnBridgeAppear, [this](RigidBody& finish) { SetTarget({finish, false}, false); });
}

// The car is stored before the first goal is chosen, since SetTargetProcess searches around it.
void NavMeshEnemyTarget::SetPursitAI(game::PursuitAIControl& ai) {
    _pursuitAIControl = ai;
    _car = ai.Object().Get<CarController>();
    Listen(ai.OnHitRB, &NavMeshEnemyTarget::OnHit);
    SetTargetProcess();
}

// An unforced change is dropped while the present goal is fixed. Otherwise all three fields are
// replaced together, so no body is left over to overwrite a new point.
void NavMeshEnemyTarget::SetTarget(const EnemyCarTarget& enemyCarTarget, bool _changeNonSckipable) {
    if (!_skipable && !_changeNonSckipable) return;
    _skipable = enemyCarTarget.Skipable;
    _target = enemyCarTarget.Rigidbody;
    _targetPos = enemyCarTarget.TargetPosition;
}

void NavMeshEnemyTarget::OnFrame() {
    if (!_car) return;
    if (!_pursuitAIControl) return Object().SetActive(false);
    MoveMeshAgent();
    ChangeTarget();
    HandBreakActivete();
}

// Leading the car

void NavMeshEnemyTarget::MoveMeshAgent() {
    _isOnNavMesh = _agent->IsOnNavMesh();
    if (_target) _targetPos = _target->Position();
    // Without a goal the agent gets no new order here, but it is not stopped either.
    if (!_isActive || _targetPos == Vec3{} || !_isOnNavMesh) {
        setDestinamtion = false;
        return;
    }

    const Vec3 lead = Object().Position() - _car->Object().Position();
    const float distance = Length(lead);
    const bool isNear = distance < 2 * _minDistanceFromCar * distance * _distanceKoef;
    if (isNear && _car->CurrentSpeed() > kStalledSpeed) {
        _timerToTurmBack = 0;
        _reseted = false;
        // At speed 10 the leash is 4 + 0.4 * 10 = 8 m: slack is 1 up to a lead of 8, 0.5 at 12 and
        // 0 from 16 on.
        const float slack = LeashSlack(distance, _car->CurrentSpeed());
        // Clamp01 makes this 0 exact. The speed is 0 for this frame only; back on its car, the
        // pilot has slack again in the next.
        if (slack == 0) SetToPosition(_car->Object().Position());
        _agent->speed = _car->CurrentSpeed() * _acceleration * slack;
        _agent->SetStopped(false);
        setDestinamtion = true;
        _agent->SetDestination(_targetPos);
    } else if (std::abs(lead.y) > kOtherFloorHeight) {
        // A height gap of more than 5 skips the wait for a stalled car.
        ResetTarget(std::abs(lead.y));
    } else if (_timerToTurmBack < _timeToTurnBack) {
        _reseted = false;
        // Only a car that drives again clears this timer, so once the wait is over the pilot does
        // not wait a second time in the same stall.
        _timerToTurmBack += Clock::Delta();
        _agent->SetStopped(true);
    } else {
        ResetTarget(distance);
    }
}

// The gap was measured before the jump. With a gap of 6 the pilot jumps but gets no order, and the
// flag is cleared; in the next frame the gap is near 0, so it jumps once more, keeps the flag and
// runs on until it is 4 m ahead.
void NavMeshEnemyTarget::ResetTarget(float gap) {
    if (!_reseted) {
        SetToPosition(_car->Object().Position());
        _reseted = true;
    }
    if (gap < kCloseEnoughToFollow) {
        _agent->SetDestination(_targetPos);
        _agent->SetStopped(false);
    } else {
        _reseted = false;
    }
}

// The event reports every car, hence the comparison. Offline this also sets the pilot going: until
// _isActive is set, MoveMeshAgent sends it nowhere.
void NavMeshEnemyTarget::OnCarRespawn(CarController& car) {
    if (VarStatic::Multyplayer || _car != &car) return;
    _isActive = true;
    SetToPosition(car.Object().Position());
}

// Choosing the goal

void NavMeshEnemyTarget::ChangeTarget() {
    if (HuntsPlayer()) {
        // The player's car may not exist yet, so this is tried each frame until it does. The goal
        // is then fixed, and the edge and hit reactions cannot replace it.
        if (const Ref<CarController> player = PlayerCar(); player && !_target) {
            _target = player->RB();
            _skipable = false;
        }
        return;
    }
    if (!_target && _targetPos != Vec3{}) {
        // Arrival is judged by the car, not by the pilot running ahead of it.
        const float distance = Distance(_car->Object().Position(), _targetPos);
        if (_show) Log::Info("{}", distance);
        if (distance < kArrivalDistance) SetTargetProcess();
        return;
    }
    // Prey that has dropped below the floor or been hidden is given up.
    if (_target && (_target->Position().y < kFallenHeight || !_target->Object().IsActiveInHierarchy())) {
        SetTargetProcess();
    }
}

// About three times in ten the prey is a random car, otherwise the nearest one. If none is found
// the old goal stays.
void NavMeshEnemyTarget::SetTargetProcess() {
    Ref<CarController> prey = Random::Value() > 0.7f ? CarManager::GetRandomCar(_car)
                                                     : CarManager::GetNearestCar(_car, _car->Object().Position());
    if (prey && HuntsPlayer()) prey = PlayerCar();
    if (prey) SetTarget({*prey->RB(), true}, false);
}

// The smallest of the four distances decides, and it is negative outside the field. With xMax at
// 80, a pilot at x = 72 is 8 m from the edge and turns back.
void NavMeshEnemyTarget::HandBreakActivete() {
    const NavMeshFieldSizeBase* field = NavMeshFieldSizeBase::instance.Get();
    if (!field) return;
    const Vec3 at = Object().Position();
    const float toEdge = std::min({at.x - field->xMin, at.z - field->zMin, field->xMax - at.x, field->zMax - at.z});
    if (toEdge < kEdgeDistance) HeadForCenter();
}

void NavMeshEnemyTarget::HeadForCenter() {
    if (const auto field = NavMeshFieldSizeBase::instance) {
        SetTarget({field->GetRandomPosInCenter(Object().Position()), true}, false);
    }
}

// The jump comes first because a field may pick its point around the pilot's own position.
void NavMeshEnemyTarget::LeadOutOfPile() {
    SetToPosition(_car->Object().Position());
    HeadForCenter();
}

// Having rammed its prey, the bot breaks off to a point near its pilot. Hits on other bodies are
// ignored.
void NavMeshEnemyTarget::OnHit(RigidBody& body) {
    if (_target != &body) return;
    if (const auto field = NavMeshFieldSizeBase::instance) {
        SetTarget({field->GetRandomPosInMeshBuilder(Object().Position()), true}, false);
    }
}

}  // namespace game
