/*
 * Describes the explosion and the confetti as templates, whose functions fill a root object when
 * one is built. Each root gets a game component, a sound and several layers of particles. A layer
 * is a particle system on its own child, since one system holds a single set of settings; the
 * flash of the confetti sits on the root itself. Layers made by AddParticles start on enabling
 * unless the caller turns that off through the returned reference.
 */
#include "content/effects/battle_effects.h"

#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "game/battle/effects/small_effects.h"

namespace content {

using namespace engine;
using enum ParticleLook;

ParticleSystem& AddParticles(SceneObject& parent, const ParticleSettings& settings, Vec3 position) {
    auto& particles = parent.AddChild("Particles", position).Add<ParticleSystem>();
    particles.settings = settings;
    particles.playOnEnable = true;
    return particles;
}

// The clip comes by value and is moved into the source, so the entry in the sound bank that a
// caller passes stays whole.
void AddSoundOnEnable(SceneObject& object, Clip clip, float range) {
    auto& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.range = range;
    source.playOnEnable = true;
}

// The loop gets a child of its own. With no other source on that child, Get below can only find
// the one just added, and a sound already on `object` keeps its volume and does not start to loop.
void AddAmbience(SceneObject& object, Clip clip, float volume, float range) {
    SceneObject& speaker = object.AddChild("Ambience");
    AddSoundOnEnable(speaker, std::move(clip), range);
    speaker.Get<AudioSource>()->loop = true;
    speaker.Get<AudioSource>()->volume = volume;
}

// Five layers burst together and end one after another: flash 0.22 s, fire 0.9 s, sparks 1.3 s,
// shards 1.8 s, smoke 2.8 s. The kUp given to each is a position, not a direction: it lifts the
// child off the root's origin.
Template ExplosionTemplate() {
    return {"Explosion", [](SceneObject& root) {
                root.Add<game::Explosion>();
                AddSoundOnEnable(root, GameSounds::Get().explosion, 30);
                AddParticles(root,
                             {.look = Glow,
                              .burst = 1,
                              .lifetime = 0.22f,
                              .size = 7,
                              .growth = 1.6f,
                              .speed = 0,
                              .color = Color::Hex(0xFFE9B0)},
                             kUp);
                // Smoke has a negative gravity, unlike the sparks and shards below, and outlives
                // every other layer, so it is what remains at the end.
                AddParticles(root,
                             {.look = Puff,
                              .burst = 9,
                              .lifetime = 2.8f,
                              .size = 1.6f,
                              .growth = 2.8f,
                              .speed = 5,
                              .spread = 55,
                              .gravity = -1.6f,
                              .drag = 1.4f,
                              .color = Color::Hex(0x26221F, 0.85f),
                              .endColor = Color::Hex(0x77736F, 0.5f)},
                             kUp);
                AddParticles(root,
                             {.look = Glow,
                              .burst = 14,
                              .lifetime = 0.9f,
                              .size = 1.8f,
                              .growth = 1.9f,
                              .speed = 8,
                              .variation = 0.5f,
                              .spread = 80,
                              .gravity = -4,
                              .drag = 3,
                              .color = Color::Hex(0xFFB33C),
                              .endColor = Color::Hex(0xE02A08)},
                             kUp);
                AddParticles(root,
                             {.look = Spark,
                              .burst = 40,
                              .lifetime = 1.3f,
                              .size = 0.09f,
                              .speed = 20,
                              .variation = 0.7f,
                              .spread = 85,
                              .gravity = 12,
                              .color = Color::Hex(0xFFC864)},
                             kUp);
                AddParticles(root,
                             {.look = Shard,
                              .burst = 22,
                              .lifetime = 1.8f,
                              .size = 0.3f,
                              .speed = 13,
                              .variation = 0.6f,
                              .spread = 65,
                              .gravity = 14,
                              .color = Color::Hex(0x2B2B30)},
                             kUp);
            }};
}

// One flash on the root and four children of 22 shards each, 88 shards in all.
Template ConfettiTemplate() {
    return {"Confetti", [](SceneObject& root) {
                root.Add<ParticleSystem>().settings = {
                    .look = Glow, .burst = 1, .lifetime = 0.3f, .size = 5, .growth = 1.8f, .speed = 0};
                root.Add<game::TakeEffect>();
                AddSoundOnEnable(root, GameSounds::Get().pickup, 40);
                // A child for each colour, because the settings name one starting colour for the
                // whole system.
                for (const uint32_t color : {0xFF4D6D, 0xFFD23F, 0x3FC5FF, 0x63E06C}) {
                    // The assignment at the end of this statement works on the returned system and
                    // undoes the playOnEnable that AddParticles has just set. Enabling the object
                    // therefore does not start the shards by itself.
                    AddParticles(root,
                                 {.look = Shard,
                                  .burst = 22,
                                  .lifetime = 1.9f,
                                  .size = 0.38f,
                                  .speed = 15,
                                  .variation = 0.6f,
                                  .spread = 60,
                                  .gravity = 7,
                                  .drag = 1.6f,
                                  .color = Color::Hex(color)},
                                 kUp)
                        .playOnEnable = false;
                }
            }};
}

}  // namespace content
