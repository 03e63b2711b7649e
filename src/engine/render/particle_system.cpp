/*
 * Emits particles by storing only their state at birth; PositionAt works out the rest from their
 * age. Play sends each system through StartFlow, which emits the burst, and UpdateAll then runs
 * Flow each frame for the continuous part. Both end in the same Emit, which fills a buffer of
 * limited size. Dead particles stay in it until they are overwritten or cleared, so readers must
 * check ages.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/noise.h"

namespace engine {

namespace {

/// From 0 to 1. Particles have a sequence of their own, so that no effect changes the course of a game.
float Chance() {
    // One counter serves all systems, so what each draws depends on the order in which they emit.
    static uint32_t drawn = 0;
    return Hash(static_cast<int>(++drawn), 0);
}

Vec3 InCone(const Vec3& axis, float degrees) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
    // sphere. For 60 degrees it runs from 1 down to 0.5; for 180 it reaches -1, the whole sphere.
    const float along = LerpUnclamped(1, std::cos(degrees * kDegToRad), Chance());
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Chance() * 2 * kPi;
    return FromToRotation(kForward, axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

bool IsAlive(const Particle& particle) { return Clock::Time() - particle.birth < particle.lifetime; }

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) system->StartFlow();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) system->_playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
    _oldest = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Emit(ParticleStart{});
}

void ParticleSystem::Emit(const ParticleStart& start) {
    if (!IsActiveAndEnabled() || settings.maxParticles <= 0) return;
    // Only ever shortens: a variation of 0.3 gives 0.7 to 1 times the value.
    const auto varied = [&](float value) { return value * (1 - settings.variation * Chance()); };
    const auto inArea = [&] {
        return Object().PointToWorld((Vec3{Chance(), Chance(), Chance()} * 2.0f - 1.0f) * settings.area);
    };
    const auto heading = [&] { return InCone(Object().DirectionToWorld(settings.direction), settings.spread); };
    const Particle particle{.position = start.position ? *start.position : inArea(),
                            .velocity = start.velocity ? *start.velocity : heading() * varied(settings.speed),
                            .color = start.color.value_or(settings.color),
                            .size = start.size.value_or(varied(settings.size)),
                            .birth = Clock::Time(),
                            .lifetime = start.lifetime.value_or(varied(settings.lifetime)),
                            .seed = Chance()};

    if (std::ssize(_particles) < settings.maxParticles) {
        _particles.push_back(particle);
    } else {
        // Once full, the buffer is a ring: with a limit of 200, the 201st particle replaces slot 0
        // even if that one still lives, and slot 1 is next.
        _particles[_oldest] = particle;
        _oldest = (_oldest + 1) % _particles.size();
    }
}

int ParticleSystem::LivingCount() const { return static_cast<int>(std::ranges::count_if(_particles, IsAlive)); }

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    const Vec3 pull(0, -settings.gravity, 0);
    // The formula below divides by the drag, so a drag near zero takes the plain parabola.
    if (settings.drag < 0.01f) return particle.position + particle.velocity * age + pull * (age * age / 2);
    // Under drag k the velocity tends to pull / k, and what it has beyond that decays as exp(-k t).
    const Vec3 settled = pull / settings.drag;
    // With gravity 10 and drag 1, a particle born at rest has fallen 10 - 10 * 0.632 = 3.68 after
    // one second, against 5 without drag.
    return particle.position + settled * age +
           (particle.velocity - settled) * ((1 - std::exp(-settings.drag * age)) / settings.drag);
}

void ParticleSystem::UpdateAll() {
    for (ParticleSystem* system : All()) {
        if (system->_playing) system->Flow();
    }
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    if (playOnEnable) StartFlow();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    _playing = false;
    Clear();
}

void ParticleSystem::StartFlow() {
    if (!IsActiveAndEnabled()) return;
    // A system with neither rate nor duration emits its burst and does not count as playing.
    _playing = settings.rate > 0 || settings.duration > 0;
    _playedFor = 0;
    Emit(settings.burst);
}

void ParticleSystem::Flow() {
    // The fraction is carried over, so the rate holds at any frame rate: 50 a second at 0.016 s
    // owes 0.8 and emits none, then owes 1.6, emits one and keeps 0.6.
    _owed += settings.rate * Clock::Delta();
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    _playedFor += Clock::Delta();
    if (settings.duration > 0 && _playedFor >= settings.duration) _playing = false;
}

}  // namespace engine
