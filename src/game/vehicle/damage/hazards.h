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

/// Water that swallows cars. It bears the first for a moment, and none after that. A drowned car keeps the water's
/// drag and loses its effects for good.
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
