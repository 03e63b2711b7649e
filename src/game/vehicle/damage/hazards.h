#pragma once

#include "engine/physics/collider.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A solid that kills any car it touches.
class CarKillerTrigger : public engine::Component {
    void OnContactBegin(const engine::Contact& contact) override;
};

/// Water that swallows cars. A solid collider stops the first car whose body hits it, and then turns into a trigger;
/// wheels ride on it, so where cars may land upright make it one from the start. A drowned car keeps the water's drag
/// and loses its effects for good.
class WaterSurface : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::ParticleSystem> _pfx_WaterSplash;
    float _waterlineOffSet = -46;  ///< The height of the splash, once the water no longer bears.
    float _inWaterDragStrength = 5;

private:
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;
    void Swallow(engine::Vec3 splashAt);
};

}  // namespace game
