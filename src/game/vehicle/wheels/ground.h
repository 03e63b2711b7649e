#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/vehicle/singleton.h"

namespace engine {
class ParticleSystem;
class TerrainData;
}  // namespace engine

namespace game {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

/// What a kind of ground does to a tyre.
struct GroundConfig {
    std::string Caption;
    game::GroundType GroundType = game::GroundType::Default;
    engine::Template IdleParticles;     ///< Thrown up by a rolling tyre.
    engine::Template SlipParticles;     ///< Thrown up by a slipping one.
    bool TemperatureDependent = false;  ///< The particles grow as the tyre heats.
    bool SpeedDependent = false;        ///< The rolling particles grow with speed.
    float WheelStiffness = 1;           ///< Scales the grip.
};

using GroundConfigPtr = std::shared_ptr<const GroundConfig>;

/// On a collider's object: says what ground it is.
class IGroundEntity : public engine::Component {
public:
    virtual const GroundConfigPtr& GetGroundConfig(engine::Vec3 position) const = 0;
};

class ObjectGroundEntity : public IGroundEntity {
public:
    // Set by the template.
    GroundConfigPtr GroundConfig;

    const GroundConfigPtr& GetGroundConfig(engine::Vec3) const override { return GroundConfig; }
};

/// Beside a `TerrainCollider`: the ground is that of the strongest texture layer at the point.
class TerrainGroundEntity : public IGroundEntity {
public:
    struct TerrainGroundConfig {
        std::string Caption;
        uint8_t TextureIndex = 0;
        GroundConfigPtr GroundConfig;
    };

    // Set by the template.
    GroundConfigPtr DefaultConfig;  ///< For layers that are not listed, and points off the terrain.
    std::vector<TerrainGroundConfig> GroundConfigs;

    const GroundConfigPtr& GetGroundConfig(engine::Vec3 position) const override;
    /// Finds each cell's strongest layer. It is done at creation; do it again after repainting the terrain.
    void CacheDominantTextures();

private:
    void OnCreate() override;

    std::map<uint8_t, GroundConfigPtr> _groundConfigsDictionary;
    std::vector<uint8_t> _dominateTextures;
    int _cellsASide = 0;
    float _stepX = 1;
    float _stepZ = 1;
    engine::Vec3 _terrainPos;
};

/// Knows the scene's grounds. A scene without one gets it from the settings' template when a wheel first asks.
class GroundDetection : public Singleton<GroundDetection> {
public:
    // Set by the template.
    GroundConfigPtr DefaultGroundConfig;

    static const GroundConfigPtr& GetDefaultGroundConfig() { return Needed().DefaultGroundConfig; }
    /// Each object is searched once, and a miss is remembered too.
    static engine::Ref<IGroundEntity> GetGroundEntity(const engine::SceneObject& object);
    /// The one instance of a ground's particle template, which all tyres share.
    static engine::ParticleSystem& Particles(const engine::Template& particles);

private:
    static GroundDetection& Needed();

    std::unordered_map<uint64_t, engine::Ref<IGroundEntity>> _groundsDictionary;
    std::vector<std::pair<engine::Template, engine::Ref<engine::ParticleSystem>>> _particles;
};

}  // namespace game
