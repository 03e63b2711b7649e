/*
 * Gives a vehicle its particles and sound emitters and stores them in its effect and sound
 * components. The two Fit functions fill a component that already exists, with what any vehicle
 * needs. AddCarEffects and AddCarSounds first make a child with the car's own component, pass it
 * to the matching Fit function, then add exhausts, engine smoke, engine voices and wind. Engine
 * smoke and engine voices wait on inactive children that play when enabled, so switching the child
 * on is what starts them.
 */
#include "content/effects/car_effects.h"

#include "engine/render/trail.h"
#include "game/vehicle/effects/car_sfx.h"
#include "game/vehicle/effects/vehicle_vfx.h"
#include "game/vehicle/wheels/ground.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

// Unlike the function of the same name in battle_effects.h, this one names the child and leaves
// playOnEnable at its default, so a caller that wants it must set it, as AddEngineSmoke does.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, const ParticleSettings& settings, Vec3 at = {}) {
    auto& system = parent.AddChild(std::move(name), at).Add<ParticleSystem>();
    system.settings = settings;
    return system;
}

// Shared by scrapes, light and heavy impacts, which differ only in count and speed. The cap of 160
// leaves room for overlapping hits: six full bursts of 26 make 156.
ParticleSettings Sparks(int count, float speed) {
    return {.look = ParticleLook::Spark,
            .burst = count,
            .maxParticles = 160,
            .lifetime = 0.55f,
            .size = 0.07f,
            .speed = speed,
            .variation = 0.7f,
            .spread = 100,
            .gravity = 9,
            .drag = 1,
            .color = Color::Hex(0xFFE9A8),
            .endColor = Color::Hex(0xFF6A1A)};
}

// Used for both backfire and boost. Neither a rate nor a burst is given, so those stay at the
// defaults of ParticleSettings.
ParticleSettings Flame(Color color, Color endColor, float size) {
    return {.look = ParticleLook::Glow,
            .maxParticles = 30,
            .lifetime = 0.11f,
            .size = size,
            .growth = 0.5f,
            .speed = 6,
            .direction = -kForward,
            .spread = 7,
            .color = color,
            .endColor = endColor};
}

// The cap of 50 must stay above rate times lifetime, or the stream would be cut short. At 20 a
// second for 1.5 s, about 30 puffs are alive at once.
ParticleSettings Smoke(Color color, float rate, float size) {
    return {.rate = rate,
            .maxParticles = 50,
            .lifetime = 1.5f,
            .size = size,
            .growth = 3.5f,
            .speed = 1.3f,
            .area = {0.25f, 0, 0.2f},
            .gravity = -0.8f,
            .drag = 0.6f,
            .color = color};
}

// Scraps and dust are children of the sparks, not of `effects`. Only the sparks are returned, so
// the other two can be reached just through that object.
ParticleSystem& AddHeavyImpact(SceneObject& effects) {
    ParticleSystem& sparks = AddParticles(effects, "HeavyImpact", Sparks(26, 11));
    AddParticles(sparks.Object(), "Scraps",
                 {.look = ParticleLook::Shard,
                  .burst = 7,
                  .maxParticles = 60,
                  .lifetime = 1,
                  .size = 0.16f,
                  .speed = 6,
                  .variation = 0.6f,
                  .spread = 70,
                  .gravity = 10,
                  .color = Color::Hex(0x44474F)});
    AddParticles(sparks.Object(), "Dust",
                 {.burst = 2,
                  .maxParticles = 16,
                  .lifetime = 0.8f,
                  .size = 0.8f,
                  .growth = 3,
                  .speed = 2,
                  .spread = 90,
                  .drag = 2,
                  .color = Color::Hex(0xD8D4CC, 0.3f)});
    return sparks;
}

// Makes the three stages of a failing engine, all at the same point, and stores each in the slot
// for its level of health.
void AddEngineSmoke(CarVFX& effects, Vec3 at) {
    const auto stage = [&](std::string name, const ParticleSettings& settings) -> ParticleSystem& {
        ParticleSystem& system = AddParticles(effects.Object(), std::move(name), settings, at);
        system.playOnEnable = true;
        // Off until its stage is due. Together with playOnEnable, this makes activating the child
        // enough to start it.
        system.Object().SetActive(false);
        return system;
    };
    effects.EngineHealth75Particles = stage("Steam", Smoke(Color::Hex(0xF2F2F2, 0.28f), 14, 0.4f));
    effects.EngineHealth50Particles = stage("Smoke", Smoke(Color::Hex(0x2C2C30, 0.45f), 20, 0.5f));
    // Fire lives for a third of the time that smoke does, so even at 36 a second only about 18
    // glows are alive, below the cap of 30.
    effects.EngineHealth25Particles = stage("Fire", {.look = ParticleLook::Glow,
                                                     .rate = 36,
                                                     .maxParticles = 30,
                                                     .lifetime = 0.5f,
                                                     .size = 0.7f,
                                                     .growth = 0.35f,
                                                     .speed = 2,
                                                     .spread = 15,
                                                     .area = {0.3f, 0, 0.25f},
                                                     .color = Color::Hex(0xFFB030, 0.8f),
                                                     .endColor = Color::Hex(0xE8300A, 0.8f)});
}

}  // namespace

void FitVehicleEffects(VehicleVFX& effects, float tyreWidth) {
    SceneObject& object = effects.Object();
    effects.DefaultCollisionParticles = AddParticles(object, "Scrape", Sparks(5, 4));
    // The entries go from the heavier minimum to the lighter. A magnitude of 10 passes both, 5
    // passes only the second, and 2 passes neither.
    effects.CollisionParticlesList = {
        {{.MinMagnitudeCollision = 9}, AddHeavyImpact(object)},
        {{.MinMagnitudeCollision = 3}, AddParticles(object, "LightImpact", Sparks(12, 6))},
    };
    // The template's function runs after this one has returned, so it must capture tyreWidth by
    // value; a reference to the parameter would dangle.
    effects.TrailRef = {"SkidMark", [=](SceneObject& root) {
                            auto& trail = root.Add<Trail>();
                            trail.width = tyreWidth;
                            trail.lifetime = 8;
                        }};
}

// The effects' child is added without an offset, so the exhaust and engine points can be used in
// the car's space as they are.
void AddCarEffects(SceneObject& car, const std::vector<Vec3>& exhausts, Vec3 engineTop, float tyreWidth) {
    SceneObject& object = car.AddChild("Effects");
    auto& effects = object.Add<CarVFX>();
    FitVehicleEffects(effects, tyreWidth);
    AddEngineSmoke(effects, engineTop);

    const ParticleSettings fumes{.maxParticles = 30,
                                 .lifetime = 0.45f,
                                 .size = 0.14f,
                                 .growth = 4,
                                 .speed = 1.5f,
                                 .direction = -kForward,
                                 .gravity = -1,
                                 .color = Color::Hex(0xB8BCC4, 0.13f)};
    const ParticleSettings backfire = Flame(Color::Hex(0xFFD070), Color::Hex(0xFF5010), 0.7f);
    const ParticleSettings boost = Flame(Color::Hex(0x9AD8FF), Color::Hex(0x2A50FF), 0.5f);
    // The three lists grow in step, so the same index means the same pipe in each. A car without
    // exhausts adds nothing to them.
    for (const Vec3& pipe : exhausts) {
        effects.ExhaustParticles.emplace_back(AddParticles(object, "Exhaust", fumes, pipe));
        effects.BackFireParticles.emplace_back(AddParticles(object, "BackFire", backfire, pipe));
        effects.BoostParticles.emplace_back(AddParticles(object, "Boost", boost, pipe));
    }
}

void FitVehicleSounds(VehicleSFX& sounds) {
    using enum GroundType;
    const CarSounds& bank = CarSounds::Get();
    sounds.SuspensionEmitter = sounds.Object().Add<SoundEmitter>(bank.suspension);
    sounds.WheelsEffectEmitterRef = sounds.Object().Add<SoundEmitter>(bank.tyresOnRoad);
    sounds.FrictionEffectEmotterRef = sounds.Object().Add<SoundEmitter>(bank.scrape);
    // Three clips serve six kinds of ground: Ground, Sand and Dirt share the soil, Gravel and
    // Desert the gravel. GroundType::Default has no entry.
    sounds.GroundSounds = {{Asphalt, bank.tyresOnRoad}, {Ground, bank.tyresOnSoil},   {Sand, bank.tyresOnSoil},
                           {Dirt, bank.tyresOnSoil},    {Gravel, bank.tyresOnGravel}, {Desert, bank.tyresOnGravel}};
    // These limits are maximums, while the particles in FitVehicleEffects go by minimums. A
    // magnitude of 4 fits under both, 10 only under the second, and 20 under neither, which leaves
    // the heavy impact as the default.
    sounds.CollisionEvents = {{{.MaxMagnitudeCollision = 5}, bank.lightImpact},
                              {{.MaxMagnitudeCollision = 14}, bank.mediumImpact}};
    sounds.DefaultCollisionEventRef = bank.heavyImpact;
    sounds.DefaultFrictionEventRef = bank.scrape;
    sounds.EasyShardsEvent = bank.fewShards;
    sounds.MediumShardsEvent = bank.someShards;
    sounds.HardShardsEvent = bank.manyShards;
}

// Each engine voice has its own child, so the one heard from outside and the one heard in the
// cabin can be switched separately. The wind sits on the Sounds object itself and is given no
// trigger here.
void AddCarSounds(SceneObject& car, EngineVoice voice) {
    SceneObject& object = car.AddChild("Sounds");
    auto& sounds = object.Add<CarSFX>();
    FitVehicleSounds(sounds);
    const auto engine = [&](std::string name, bool fromCabin) -> SoundEmitter& {
        auto& emitter = object.AddChild(std::move(name)).Add<SoundEmitter>(EngineSound(voice, fromCabin));
        emitter.playTrigger = EmitterTrigger::Enable;
        emitter.Object().SetActive(false);
        return emitter;
    };
    sounds.EngineEmitter = engine("Engine", false);
    sounds.EngineEmitterInterior = engine("EngineInterior", true);
    sounds.SpeedWindEmitter = object.Add<SoundEmitter>(CarSounds::Get().wind);
}

// The number of shards follows the diagonal of the pane. One of 1 m by 0.5 m gives 1.118 * 22,
// rounded to 25; a diagonal under about 0.45 m still gives 10, and one over about 2.05 m stays at
// 45. The cap equals the burst, so there is room for one burst at a time.
ParticleSystem& AddGlassShards(SceneObject& pane, const Bounds& bounds, Color color) {
    const int count = RoundToInt(Clamp(Length(bounds.Size()) * 22, 10, 45));
    return AddParticles(pane, "Shards",
                        {.look = ParticleLook::Shard,
                         .burst = count,
                         .maxParticles = count,
                         .lifetime = 0.9f,
                         .size = 0.09f,
                         .speed = 4,
                         .variation = 0.6f,
                         .spread = 80,
                         .area = bounds.HalfSize(),
                         .gravity = 10,
                         .color = color},
                        bounds.Center());
}

}  // namespace content
