#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class RigidBody;
}
namespace platform {
class NetworkView;
}

namespace game {

class ObjectPool;

/// A repair pickup. It mends the first car that touches it, then returns to its pool.
class Heal : public engine::Component {
public:
    // Set by the template.
    float _healAmount = 0.2f;  ///< Share of full health.
    bool _isTrigger = false;   ///< Cars drive through it instead of bumping into it.
    bool _disableOnCollision = true;

    engine::Event<> OnHeal;

private:
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;
    void Repair(engine::Ref<engine::RigidBody> body);
};

/// A spot for repair pickups on a floor that falls. It goes with its ring.
class HealPoint : public engine::Component {
public:
    static inline engine::Event<HealPoint&> OnDisableHealPoint;

    // Set by the template.
    int _lineIndex = 0;  ///< Its ring, from the outside.

private:
    void OnEnable() override;
};

/// Lays repair pickups on its spots in turn. Online the master does, and tells the others through its network view.
class HealsSpawner : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _healPoint;  ///< The spots; one leaves the list at its first use.
    engine::Ref<ObjectPool> _objectPool;
    engine::Ref<platform::NetworkView> _view;
    float _spawnTime = 10;
    int _maxActiveHeals = 3;
    bool _setChild = false;  ///< A pickup moves, and vanishes, with its spot.

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void ShuffleSpots();
    /// Every spot of the level, as it was before any was used.
    const std::vector<engine::Ref<engine::SceneObject>>& LevelSpots();
    int ActiveHeals() const;
    /// Whether a kit lies on the spot.
    bool IsTaken(engine::Vec3 spot) const;
    engine::SceneObject& Lay(engine::Vec3 position);
    /// The master's word of a pickup, taken only on a spot of this level.
    void SyncHealRPC(float x, float y, float z);
    void Heal_OnHeal();
    void HealPoint_OnDisableHealPoint(HealPoint& point);

    std::deque<engine::Ref<engine::SceneObject>> _healPointsQueue;
    std::vector<engine::Ref<Heal>> _spawnedHeal;
    std::vector<engine::Ref<engine::SceneObject>> _levelSpots;
    float _timer = 0;
};

}  // namespace game
