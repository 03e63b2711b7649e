#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Particles on a child of their own, which play whenever they are enabled.
engine::ParticleSystem& AddParticles(engine::SceneObject& parent, const engine::ParticleSettings& settings,
                                     engine::Vec3 position = {});
/// A sound that plays whenever its object is enabled; with a range in metres, from there.
void AddSoundOnEnable(engine::SceneObject& object, engine::Clip clip, float range = 0);

/// The same for a loop.
void AddAmbience(engine::SceneObject& object, engine::Clip clip, float volume, float range = 0);

/// The end of a car: a flash, a fireball, sparks and smoke.
engine::Template ExplosionTemplate();
/// Where a gift was taken.
engine::Template ConfettiTemplate();

}  // namespace content
