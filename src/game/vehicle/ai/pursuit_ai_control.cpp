/*
 * Drives a battle bot at its target, which is either the prey itself or a pilot that leads the
 * way. `OnEnable` takes the pilot and listens for battle events, while `OnStart` readies the car
 * and the bot's sight. After that the frame step picks prey at intervals, and the physics step
 * drives, backs off or looks out, as the frozen, reverse and pursuit flags tell it. A pilot's body
 * is stored in `_target` like any other, so the driving code is the same for both.
 */
#include "game/vehicle/ai/pursuit_ai_control.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/cube_battle/nav_mesh_enemy_target.h"
#include "game/game_shell/save_manager.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void PursuitAIControl::OnEnable() {
    Listen(GameController::OnPlayerReborn, &PursuitAIControl::Chase);
    Listen(GameController::OnEndBattle, [this] { SetEnabled(false); });
    Listen(StartBattleCountdown::OnCountdownEnd, &PursuitAIControl::UnfreezeMove);
    // A pilot that no longer names this bot as its own is let go, so that the next line can take
    // another.
    if (_navMeshEnemyTarget && _navMeshEnemyTarget->PursuitAIControl() != this) _navMeshEnemyTarget = nullptr;
    if (_useNavMesh && !_navMeshEnemyTarget) UpdateTarget();
}

void PursuitAIControl::OnStart() {
    // A bot that has taken a pilot already has its target, so this serves only one that was left
    // without.
    if (const auto level = GameController::Instance; !_target && level && level->PlayerCarController) {
        Chase(*level->PlayerCarController);
    }
    BaseAIControl::OnStart();
    if (PursuitAIConfigAsset) PursuitAIConfig = PursuitAIConfigAsset->PursuitAIConfig;
    // Sight rays do not name the own car as a body to overlook, as `Feel` does, so they have to
    // start outside it.
    _startHitPointDistance = _car->Size() / 2 + 0.1f;
    // A bot that starts after the countdown has missed the event that would unfreeze it.
    if (StartBattleCountdown::_isCounntdounEnd) UnfreezeMove();
}

// Choosing prey

void PursuitAIControl::SetTargetRB(const EnemyCarTarget& target) {
    if (!_useNavMesh) _target = target;
}

void PursuitAIControl::SetTargetRB(RigidBody& body) {
    if (_target && !_target->Skipable) return;
    _navMeshEnemyTarget ? _navMeshEnemyTarget->SetTarget({body, true}, false) : SetTargetRB({body, true});
}

// The braces build a whole target, and so choose the overload that does nothing for a bot with a
// pilot.
void PursuitAIControl::Chase(CarController& prey) { SetTargetRB({*prey.RB(), true}); }

void PursuitAIControl::UpdateTarget() {
    _navMeshEnemyTarget = NavMeshController::GetNavMeshTarget();
    // Once this is false, `SetTargetRB` accepts prey directly, and `OnEnable` no longer asks for a
    // pilot.
    _useNavMesh = static_cast<bool>(_navMeshEnemyTarget);
    if (!_navMeshEnemyTarget) return;
    _navMeshEnemyTarget->SetPursitAI(*this);
    _navMeshEnemyTarget->SetToPosition(Object().Position());
    // A pilot taken by a frozen bot waits with it, until `SetFrozen` wakes them both.
    _navMeshEnemyTarget->SetActive(!_frezeMove);
    _target = {*_navMeshEnemyTarget->Rigidbody(), false};
}

Ref<CarController> PursuitAIControl::ChoosePrey() const {
    const Ref<CarController> car = Object().Get<CarController>();
    return Random::Value() > 0.7f ? CarManager::GetRandomCar(car) : CarManager::GetNearestCar(car, Object().Position());
}

void PursuitAIControl::OnFrame() {
    if (Clock::Time() - _currentTimeToCheckNextEnemy < timeToCheckNextEnemy) return;
    if (SaveManager::CompetitionType == CompetitionType::Halloween) return;
    // Stored before the search, so that a search which finds no car also waits the full interval
    // before the next.
    _currentTimeToCheckNextEnemy = Clock::Time();
    const Ref<CarController> prey = ChoosePrey();
    if (!prey) return;
    Chase(*prey);
    OnSetTargetRB.Raise();
}

void PursuitAIControl::OnContactBegin(const Contact& contact) {
    if (contact.otherBody) OnHitRB.Raise(*contact.otherBody);
}

// Driving

void PursuitAIControl::SetFrozen(bool frozen) {
    _frezeMove = frozen;
    if (_navMeshEnemyTarget) _navMeshEnemyTarget->SetActive(!frozen);
}

void PursuitAIControl::SetHandBreak(bool flag) {
    _inPursuit = !flag;
    // A full timer makes `KeepReversing` end a running reverse at the next step.
    _reverseTimer = _reverceTime;
    _controls.handBrake = flag;
}

void PursuitAIControl::OnPhysicsStep() {
    if (_frezeMove) return;
    if (!_target || !_target->Rigidbody) return HoldStill();
    const RigidBody& prey = *_target->Rigidbody;
    const float lookAhead = _config.OffsetTurnPrediction + _config.SpeedFactorToTurnPrediction;

    if (_reverse) {
        // The step that ends a reverse leaves the controls as they are; the next one drives
        // forward again.
        if (!KeepReversing(_reverceTime)) return;
        DriveAt(prey, Vec3{lookAhead});
        // `DriveAt` has set forward controls afresh, so they must be mirrored in each step of the
        // reverse.
        MirrorControls();
    } else if (_car->CarHealth()->IsDie()) {
        // A wreck leaves its controls as they were, but still looks out for its prey.
        if (!_inPursuit) LookForPrey();
    } else if (!_inPursuit) {
        HoldStill();
        LookForPrey();
    } else {
        // By default `lookAhead` is 11 + 0.6 = 11.6, so prey moving at 10 m/s is led by 58 m.
        DriveAt(prey, prey.Velocity() / 2.f * lookAhead);
        CheckStuck();
        // This branch is entered only with `_reverse` clear, so the flag was raised just now: the
        // pilot hears of it once for each reverse, and not when the car was reset instead.
        if (_reverse && _navMeshEnemyTarget) _navMeshEnemyTarget->LeadOutOfPile();
    }
}

/// It steers at the body, and takes its speed from the bend toward where the body is heading.
void PursuitAIControl::DriveAt(const RigidBody& body, Vec3 lead) {
    const Vec3 point = body.Object().Position();
    const bool isBehind = Object().PointToLocal(point).z < 0;
    _controls.handBrake = false;
    // `TargetSpeed` climbs back to the top for wide errors, which would send the bot racing away
    // from a body behind it. It turns round at the lowest speed instead.
    SetVertical(Shortfall(isBehind ? _config.MinSpeed : TargetSpeed(HeadingError(point + lead), _config.MaxSpeed)));
    SteerBy(HeadingError(point));
}

void PursuitAIControl::LookForPrey() {
    const game::PursuitAIConfig& sight = PursuitAIConfig;
    const Vec3 toPrey = _target->TargetPosition - Object().Position();
    _inPursuit = _navMeshEnemyTarget || Length(toPrey) <= sight.VisibilityAreaIgnoreObstacle;
    // Nearness is tested in each call, as it needs no ray. Only the ray waits for the cooldown.
    if (_inPursuit || !_look.Take(sight.HitDellayTime)) return;

    const Vec3 direction = Normalized(toPrey);
    const Vec3 eye = Object().Position() + direction * _startHitPointDistance + kUp * sight.HitPointHeight;
    const auto hit = Physics::CastRay(eye, direction, sight.VisibilityArea, {.layers = sight.ObstacleHitMask});
    // The ray must meet the prey's own body, so anything else it hits hides the prey. The prey
    // must also lie in the half in front of the car.
    _inPursuit = hit && hit->body == _target->Rigidbody && Dot(direction, Object().Forward()) > 0;
}

bool PursuitAIControl::IsRigidbodyForvard(Vec3 offset) const {
    if (!_car) return false;
    const auto hit = Physics::CastRay(offset + Object().Position() + kForward * _startHitPointDistance,
                                      Normalized(offset + Object().Forward()), PursuitAIConfig.VisibilityArea,
                                      {.layers = PursuitAIConfig.ObstacleHitMask});
    // Scenery has no body and does not count; any body does, whether it is the prey or not.
    return hit && hit->body;
}

}  // namespace game
