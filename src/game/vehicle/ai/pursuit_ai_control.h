#pragma once

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/ai/base_ai_control.h"
#include "game/vehicle/cooldown.h"

namespace game {

class NavMeshEnemyTarget;

/// What a bot, or its pilot, drives at: a body or a fixed point.
struct EnemyCarTarget {
    EnemyCarTarget(engine::RigidBody& body, bool skipable)
        : Rigidbody(body), TargetPosition(body.Object().Position()), Skipable(skipable) {}
    EnemyCarTarget(engine::Vec3 position, bool skipable) : TargetPosition(position), Skipable(skipable) {}

    engine::Ref<engine::RigidBody> Rigidbody;
    engine::Vec3 TargetPosition;  ///< For a body, where it was when it was chosen.
    bool Skipable;                ///< Other prey may take its place.
};

/// A battle bot. It stands frozen until the countdown ends, waits until it sees its prey, and then rams it.
class PursuitAIControl : public BaseAIControl {
public:
    // Set by the template.
    std::shared_ptr<const game::PursuitAIConfigAsset> PursuitAIConfigAsset;
    game::PursuitAIConfig PursuitAIConfig;
    bool _useNavMesh = true;  ///< It follows a pilot, which finds the way to the prey.
    float _reverceTime = 1;   ///< Seconds of a reverse out of a pile. The path drivers' `ReverceTime` is theirs.
    float timeToCheckNextEnemy = 10;

    /// A bot has picked new prey.
    static inline engine::Event<> OnSetTargetRB;
    engine::Event<engine::RigidBody&> OnHitRB;

    const std::optional<EnemyCarTarget>& Target() const { return _target; }
    /// Ignored by a bot that follows a pilot.
    void SetTargetRB(const EnemyCarTarget& target);
    /// Ignored while the present target is not skipable.
    void SetTargetRB(engine::RigidBody& body);
    /// Takes a pilot, and follows it from now on. In a level that has none, it chases its prey directly.
    void UpdateTarget();
    /// The nearest living car or, three times in ten, any.
    engine::Ref<CarController> ChoosePrey() const;
    engine::Ref<NavMeshEnemyTarget> Pilot() const { return _navMeshEnemyTarget; }

    void FreezeMove() { SetFrozen(true); }
    void UnfreezeMove() { SetFrozen(false); }
    bool InPursuit() const { return _inPursuit; }
    void SetHandBreak(bool flag);
    bool IsRigidbodyForvard(engine::Vec3 offset) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;

    void Chase(CarController& prey);
    void SetFrozen(bool frozen);
    void DriveAt(const engine::RigidBody& body, engine::Vec3 lead);
    void LookForPrey();

    std::optional<EnemyCarTarget> _target;
    engine::Ref<NavMeshEnemyTarget> _navMeshEnemyTarget;
    float _startHitPointDistance = 0;
    Cooldown _look;
    float _currentTimeToCheckNextEnemy = 0;
    bool _inPursuit = false;
    bool _frezeMove = true;
};

}  // namespace game
