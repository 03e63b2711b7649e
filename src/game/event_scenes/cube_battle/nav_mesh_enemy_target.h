#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/vehicle/ai/pursuit_ai_control.h"

namespace game {

/// A bot's pilot: an unseen runner that finds the way over the nav mesh to the bot's goal, while the bot simply steers
/// at it. It runs a little faster than the car, waits when that stalls, and then jumps back to it.
class NavMeshEnemyTarget : public engine::Component {
public:
    /// Fills a pilot's object; the template for the pool `NavMeshController::_navMeshAgentPoolTag`.
    static void Build(engine::SceneObject& object);

    // Set by the template.
    bool _show = false;         ///< Logs the distance to a goal that is a point.
    float _timeToTurnBack = 1;  ///< Seconds that it waits for a stalled car.

    engine::Ref<engine::RigidBody> Rigidbody() const { return _rigidbody; }
    engine::Ref<game::PursuitAIControl> PursuitAIControl() const { return _pursuitAIControl; }
    /// Empty while the goal is a point.
    engine::Ref<engine::RigidBody> TargetBody() const { return _target; }
    engine::Vec3 TargetPosition() const { return _targetPos; }

    void SetPursitAI(game::PursuitAIControl& ai);
    /// A goal that is not skipable gives way only to a forced change.
    void SetTarget(const EnemyCarTarget& enemyCarTarget, bool _changeNonSckipable);
    void SetToPosition(engine::Vec3 position) { _agent->Warp(position); }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetActive(bool active) { _isActive = active; }
    /// Its car is stuck and backs off: it comes back to it, and makes for open ground. Left beyond the pile, it would
    /// lead the car straight back in.
    void LeadOutOfPile();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void MoveMeshAgent();
    void ResetTarget(float gap);
    void ChangeTarget();
    void SetTargetProcess();
    void HandBreakActivete();

    void HeadForCenter();
    void OnHit(engine::RigidBody& body);
    void OnCarRespawn(CarController& car);
    void OnGiftAppear(engine::Vec3 place) { SetTarget({place, false}, true); }

    bool setDestinamtion = false;  ///< It was sent on this frame.
    bool _skipable = true;
    bool _isOnNavMesh = true;  ///< At the last frame.
    engine::Vec3 _targetPos;   ///< Zero means no goal.
    bool _isActive = false;
    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<engine::RigidBody> _rigidbody;
    float _timerToTurmBack = 0;
    engine::Ref<engine::RigidBody> _target;
    engine::Ref<game::PursuitAIControl> _pursuitAIControl;
    engine::Ref<CarController> _car;
    bool _reseted = false;         ///< It has been put back on its car.
    float _distanceKoef = 0.025f;  ///< With `_minDistanceFromCar`, how near to its car it counts as leading it.
    float _acceleration = 1.2f;    ///< Its speed over the car's.
    float _minDistanceFromCar = 40;
};

/// Hands out a level's pilots.
class NavMeshController : public engine::Component {
public:
    static constexpr std::string_view _navMeshAgentPoolTag = "NavMeshAgent";
    static inline engine::Ref<NavMeshController> instance;

    // Set by the template.
    float _agentsAcceleration = 1.2f;
    engine::Ref<ObjectPool> _objectPool;

    /// Empty in a level without pilots.
    static engine::Ref<NavMeshEnemyTarget> GetNavMeshTarget();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace game
