#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace engine {

enum class ParticleLook : uint8_t {
    Puff,   ///< Smoke, dust, spray: a soft ball in the scene's light.
    Glow,   ///< Fire, flashes: adds its light.
    Spark,  ///< A glowing streak along its motion.
    Shard,  ///< Glass, dirt, confetti: a tumbling triangle.
};

struct ParticleSettings {
    ParticleLook look = ParticleLook::Puff;

    float rate = 0;      ///< Particles a second while it plays.
    int burst = 0;       ///< Particles at once, each time it is played.
    float duration = 0;  ///< Seconds after which it stops by itself; 0 for never.
    int maxParticles = 200;

    float lifetime = 1;      ///< Seconds.
    float size = 0.5f;       ///< Metres across, at birth.
    float growth = 1;        ///< Size at death over size at birth.
    float speed = 1;         ///< Metres a second.
    float variation = 0.3f;  ///< Share by which lifetime, size and speed may each fall short, at random.

    Vec3 direction{0, 1, 0};  ///< In the object's space.
    float spread = 25;        ///< Degrees off the direction, up to 180 for all round.
    Vec3 area{0, 0, 0};       ///< Half the size of the box, in the object's space, in which particles are born.

    float gravity = 0;  ///< Metres a second squared, downward; negative rises.
    float drag = 0;     ///< A particle keeps exp(-drag) of its speed each second.

    Color color{1, 1, 1, 1};
    std::optional<Color> endColor;  ///< Reached at death. Every particle also fades out.
};

/// What one particle has in place of the system's settings. Vectors are in world space.
struct ParticleStart {
    std::optional<Vec3> position;
    std::optional<Vec3> velocity;
    std::optional<float> size;
    std::optional<float> lifetime;
    std::optional<Color> color;
};

/// A particle as it was born. Where it is later follows from that, so nothing is simulated between drawn frames.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float birth;  ///< Game time.
    float lifetime;
    float seed;  ///< From 0 to 1.
};

/// Emits particles into world space. They draw on no random numbers of the game, and vanish when it is disabled.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    // Set by the template.
    ParticleSettings settings;
    bool playOnEnable = false;

    /// Emits the burst and starts the flow; so do the systems on the objects below.
    void Play();
    /// Ends the flow, here and below. Living particles live on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return _playing; }

    void Emit(int count = 1);
    void Emit(const ParticleStart& start);

    int LivingCount() const;
    /// Some may have died already.
    const std::vector<Particle>& Particles() const { return _particles; }
    Vec3 PositionAt(const Particle& particle, float age) const;

    /// Lets the playing systems emit. The frame loop calls it.
    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartFlow();
    void Flow();

    std::vector<Particle> _particles;
    size_t _oldest = 0;
    bool _playing = false;
    float _playedFor = 0;
    float _owed = 0;
};

}  // namespace engine
