#pragma once

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/game_shell/helpers/timer.h"

namespace game {

/// Hides its object when its timer runs out.
class DisableAfterSec : public engine::Component {
public:
    // Set by the template.
    engine::Ref<Tools::Timer> _timer;

private:
    void OnStart() override;
};

/// Gives a pooled effect back after a while.
class Explosion : public engine::Component {
public:
    // Set by the template.
    float _lifetime = 3;

private:
    void OnEnable() override;
};

/// A brick that stands firm in its wall, and rubs differently once a car has hit it.
class DynamicBrick : public engine::Component {
public:
    // Set by the template.
    engine::PhysicsMaterial _physicMaterial;

private:
    void OnContactBegin(const engine::Contact& contact) override;
};

/// Makes a lamp swell and fade.
class PointLightIntencity : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::Light> _light;
    float _from = 0.7f;
    float _to = 0;

private:
    void OnStart() override;
};

/// Plays its particles whenever it is enabled.
class TakeEffect : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ParticleSystem> particleSystemTakeEffect;  ///< Left empty, its object's.

private:
    void OnEnable() override;
};

/// Drops its renderer's overrides, so that it is drawn together with others like it.
class GpuInstancing : public engine::Component {
    void OnCreate() override;
};

}  // namespace game
