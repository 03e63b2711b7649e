/*
 * Finds the ground under a wheel and hands out the particle systems that tyres share. A terrain is
 * reduced beforehand to one layer index per cell, so a lookup only has to work out the cell and
 * map its layer to a config. `GroundDetection` remembers which ground entity each object carries.
 */
#include "game/vehicle/wheels/ground.h"

#include "engine/core/log.h"
#include "engine/core/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/vehicle/data/balance.h"

namespace game {
namespace {

using namespace engine;

// On a tie the lower index wins: weights 0.2, 0.5, 0.5 give layer 1. The result is kept in a byte,
// so indices must stay below 256.
uint8_t StrongestLayer(const TerrainData& terrain, int x, int z) {
    int strongest = 0;
    for (int layer = 1; layer < terrain.LayerCount(); ++layer) {
        if (terrain.LayerWeight(x, z, layer) > terrain.LayerWeight(x, z, strongest)) strongest = layer;
    }
    return static_cast<uint8_t>(strongest);
}

}  // namespace

void TerrainGroundEntity::OnCreate() {
    for (const TerrainGroundConfig& entry : GroundConfigs) {
        // The first entry for a texture index is kept; a duplicate is logged and dropped.
        if (_groundConfigsDictionary.emplace(entry.TextureIndex, entry.GroundConfig).second) continue;
        Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
                   entry.TextureIndex);
    }
    _terrainPos = Object().Position();
    CacheDominantTextures();
}

void TerrainGroundEntity::CacheDominantTextures() {
    const TerrainData& terrain = *Object().Get<TerrainCollider>()->Data();
    _cellsASide = terrain.LayerResolution();
    _stepX = terrain.Width() / static_cast<float>(_cellsASide);
    _stepZ = terrain.Length() / static_cast<float>(_cellsASide);
    _dominateTextures.clear();
    for (int x = 0; x < _cellsASide; ++x) {
        // Cells are stored x by x, so a cell's index is z + cells * x. `GetGroundConfig` relies on
        // this order.
        for (int z = 0; z < _cellsASide; ++z) _dominateTextures.push_back(StrongestLayer(terrain, x, z));
    }
    Log::Info("Dominant textures cached");
}

const GroundConfigPtr& TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
    // With the terrain at x = 100 and a step of 2, a point at 107 falls in cell 3. Rounding down
    // matters at the edge: -0.5 becomes -1 and is rejected, where a plain cast would give 0.
    const int x = FloorToInt((position.x - _terrainPos.x) / _stepX);
    const int z = FloorToInt((position.z - _terrainPos.z) / _stepZ);
    if (std::min(x, z) < 0 || std::max(x, z) >= _cellsASide) return DefaultConfig;
    const auto found = _groundConfigsDictionary.find(_dominateTextures[z + _cellsASide * x]);
    return found == _groundConfigsDictionary.end() ? DefaultConfig : found->second;
}

GroundDetection& GroundDetection::Needed() {
    if (Instance) return *Instance;
    SceneObject& created = B::ResourcesSettings().DefaultGroundDetection.Instantiate();
    Log::Info("GroundDetection has been created");
    return *created.Get<GroundDetection>();
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const SceneObject& object) {
    if (!Instance) {
        Log::Error("Scene without GroundDetection");
        return nullptr;
    }
    // A null entry stands for an object without ground, so the entry being new, not its value,
    // decides whether to search.
    const auto [entry, isNew] = Instance->_groundsDictionary.try_emplace(std::bit_cast<uint64_t>(object.Id()));
    if (isNew) entry->second = object.Get<IGroundEntity>();
    return entry->second;
}

ParticleSystem& GroundDetection::Particles(const Template& particles) {
    GroundDetection& self = Needed();
    for (const auto& [origin, system] : self._particles) {
        if (origin == particles) return *system;
    }
    // The result refers to the system itself, not to the vector's element, so it stays valid when
    // the vector grows.
    return *self._particles.emplace_back(particles, particles.Instantiate(self.Object()).Get<ParticleSystem>()).second;
}

}  // namespace game
