#pragma once

#include <vector>

#include "content/sounds/car_sounds.h"
#include "engine/core/bounds.h"
#include "engine/render/particle_system.h"

namespace game {
class VehicleSFX;
class VehicleVFX;
}  // namespace game

namespace content {

/// Sparks, shards and skid marks, on the effects' own object.
void FitVehicleEffects(game::VehicleVFX& effects, float tyreWidth);
/// Tyres, scrapes, impacts and suspension.
void FitVehicleSounds(game::VehicleSFX& sounds);

/// Those, and what comes out of the exhausts and of a hurt engine. Points are in the car's space.
void AddCarEffects(engine::SceneObject& car, const std::vector<engine::Vec3>& exhausts, engine::Vec3 engineTop,
                   float tyreWidth);
void AddCarSounds(engine::SceneObject& car, EngineVoice voice);

/// What a pane that fills `bounds` bursts into.
engine::ParticleSystem& AddGlassShards(engine::SceneObject& pane, const engine::Bounds& bounds, engine::Color color);

}  // namespace content
