#pragma once

#include "game/event_scenes/halloween/pumpkin.h"
#include "game/game_shell/helpers/timer.h"

namespace game::Vantor::Halloween {

class PumpkinSpawn;

/// Goes with the player's car, and turns toward the nearest pumpkin.
class ArrowPointer : public engine::Component {
public:
    // Set by the template.
    engine::Vec3 offset;               ///< From the car, in the arrow's own heading.
    engine::Ref<Tools::Timer> _timer;  ///< How often it looks for a nearer pumpkin.
    engine::Ref<PumpkinSpawn> _pumpkinSpawn;

    engine::Ref<engine::SceneObject> targetTransfrom;

    void SetTargetTransform(engine::Ref<engine::SceneObject> target) { targetTransfrom = target; }

private:
    void OnEnable() override { Listen(_timer->OnTimerUp, &ArrowPointer::Timer_OnTimerUp); }
    void OnStart() override { _timer->StartTimer(); }
    void OnFrame() override;
    void Timer_OnTimerUp();
};

/// Keeps the list of a level's pumpkins, and the arrow on the nearest of them.
class PumpkinSpawn : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _spawnPoints;
    engine::Template _pumkinPrefab;
    engine::Ref<ArrowPointer> _arrowPointer;
    /// Puts a pumpkin that the arrow does not know of on every point: from the pool, or online as a network object.
    bool _spawnOnStart = true;
    std::vector<std::string> _pumpkinTags{"Pumpkin_0"};  ///< The first is the pool's tag and the network template.
    /// m above its point. A pumpkin thrown up higher, onto a plinth or a crypt, is out of a car's reach.
    float _reachHeight = 2.5f;

    /// For the level's builder: replaces the listed pumpkins with one on each point.
    void Spawn();
    const std::vector<engine::Ref<Pumpkin>>& SpawnedPumpkins() const { return _spawnedPumpkins; }
    /// Of those that a car can reach, to the player's car; empty while there is no car, or no such pumpkin.
    engine::Ref<Pumpkin> FindNearestPumpkin() const;
    /// Drops `pumpkin`, if there is one, from the list first.
    void ShowArrowOnNearestPumpkin(engine::Ref<Pumpkin> pumpkin);

private:
    void OnEnable() override;
    void OnStart() override;

    bool IsWithinReach(const Pumpkin& pumpkin) const;

    std::vector<engine::Ref<Pumpkin>> _spawnedPumpkins;
};

}  // namespace game::Vantor::Halloween
