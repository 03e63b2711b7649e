#pragma once

#include <deque>
#include <vector>

#include "game/vehicle/cooldown.h"
#include "game/vehicle/effects/impact_rule.h"

namespace engine {
class ParticleSystem;
class Trail;
}  // namespace engine

namespace game {

class CarController;
class VehicleController;
class Wheel;

/// What any vehicle throws up and leaves behind: tyre smoke, skid marks and sparks. It stands on an object under the
/// vehicle's.
class VehicleVFX : public engine::Component {
public:
    struct CollissionParticles : ImpactRule {
        engine::Ref<engine::ParticleSystem> Particles;
    };

    // Set by the template.
    float MinTimeBetweenCollisions = 0.1f;
    engine::Ref<engine::ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    engine::Template TrailRef;

    /// One for each wheel; empty where it leaves no mark just now.
    const std::vector<engine::Ref<engine::Trail>>& ActiveTrails() const { return _activeTrails; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { ReleaseAllTrails(); }

    engine::Ref<VehicleController> _vehicle;

private:
    struct FadingTrail {
        engine::Ref<engine::Trail> trail;
        float goneAt;
    };

    void OnDestroy() override { engine::Destroy(_parentForEffects); }
    void EmitUnder(const Wheel& wheel, float chance) const;
    void UpdateTrail(const Wheel& wheel, engine::Ref<engine::Trail>& trail);
    engine::Trail& TakeTrail();
    void ReleaseTrail(engine::Ref<engine::Trail>& trail);
    void ReleaseAllTrails();
    void PlayImpact(VehicleController& vehicle, const engine::Contact& contact);

    engine::Ref<engine::SceneObject> _parentForEffects;
    std::vector<engine::Ref<engine::Trail>> _activeTrails;
    std::deque<FadingTrail> _fadingTrails;  ///< Oldest first.
    std::vector<engine::Ref<engine::Trail>> _freeTrails;
    Cooldown _impact;
};

/// Adds the exhaust, its flames, and the smoke of a hurt engine.
class CarVFX : public VehicleVFX {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::ParticleSystem>> ExhaustParticles, BackFireParticles, BoostParticles;
    /// Each plays when enabled, on an object of its own, and may be left out.
    engine::Ref<engine::ParticleSystem> EngineHealth75Particles, EngineHealth50Particles, EngineHealth25Particles;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void CarHealth_OnTakeHeal(CarController& car, int percent);
    void ShowSmoke(float engineHealth);

    engine::Ref<CarController> _car;
};

}  // namespace game
