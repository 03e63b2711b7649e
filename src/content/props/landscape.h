#pragma once

#include <functional>

#include "content/props/prop.h"
#include "engine/core/terrain_data.h"

/// What a level stands on, and what closes its view.
namespace content {

/// What a floor looks and drives like.
struct Soil {
    Surface surface = Surface::Asphalt;
    engine::Color color = tint::kAsphalt;
    game::GroundType ground = game::GroundType::Asphalt;
};

namespace soil {
inline constexpr Soil kAsphalt{};
inline constexpr Soil kGrass{Surface::Grass, tint::kGrass, game::GroundType::Ground};
inline constexpr Soil kSand{Surface::Sand, tint::kSand, game::GroundType::Sand};
}  // namespace soil

/// Smooth noise from 0 to 1 over the ground, with bumps about `metres` wide.
float Swell(const engine::Vec3& point, float metres, int seed = 0);

/// Flat and solid, with its top at height 0. `size` is along x and z.
Prop Ground(const engine::Vec2& size, const Soil& soil);

struct HorizonSettings {
    float radius = 300;  ///< Where its foot lies, at height 0.
    float depth = 220;   ///< From there to the last peaks.
    float height = 90;
    engine::Color foot = tint::kGrass;
    engine::Color peak = tint::kRock;
    float roughness = 0.6f;  ///< 0 gives rolling hills, 1 crags.
    int seed = 1;
};

/// A ring of faceted hills. It is not solid.
Prop Horizon(const HorizonSettings& settings);

struct LandSettings {
    engine::Vec3 centre;
    float size = 300;  ///< Along x and z.
    float cell = 3;    ///< Metres between two heights.
    /// Of a point of the level, whose y means nothing.
    std::function<float(const engine::Vec3&)> height;
    /// The first gives all of them their grain.
    std::vector<Soil> soils{soil::kGrass};
    /// Which soil lies at a point of the surface, where the slope has so many degrees. Empty for the first.
    std::function<int(const engine::Vec3&, float slope)> soilAt;
};

/// Solid ground with hills.
class Land {
public:
    Land(const Scenery& scenery, const LandSettings& settings);

    /// The point raised by the height of the land there; so its own y is its height over the land.
    engine::Vec3 On(const engine::Vec3& point) const;
    Place On(Place place) const;
    Places OnAll(Places places) const;
    Path OnAll(Path path) const;

private:
    engine::Vec3 _corner;
    std::shared_ptr<engine::TerrainData> _data;
};

}  // namespace content
