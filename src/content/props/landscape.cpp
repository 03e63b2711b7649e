/*
 * Makes the ground of a level in two ways, as a flat slab or as a terrain with heights and soils,
 * and a ring of hills for the horizon. Swell supplies smooth noise to the slab's tint and to the
 * hills. Land samples the height and soil functions of its settings once, in its constructor, and
 * shares the result with the collider, the renderer and its own On methods, which set points,
 * places and paths on the ground.
 */
#include "content/props/landscape.h"

#include "content/effects/grounds.h"
#include "engine/physics/collider.h"
#include "engine/render/noise.h"
#include "engine/render/terrain.h"
#include "game/game_shell/settings/quality_followers.h"

namespace content {

using namespace engine;

namespace {

constexpr int kSwellCells = 256;  // The noise repeats after so many bumps.
constexpr float kGroundDepth = 4;
constexpr int kHorizonSides = 72;
constexpr int kHorizonRings = 5;

Vec3 HorizonPoint(const HorizonSettings& settings, int ring, int side) {
    // Wraps before anything is hashed, so side 72 is the same point as side 0 and the ring closes.
    side %= kHorizonSides;
    const float outward = 1.f * ring / kHorizonRings;
    // Sides are 5 degrees apart and are shifted by at most 0.7 of that, so neighbours do not
    // change places.
    const float yaw = (side + Hash(side, ring, settings.seed) * 0.7f) * 360 / kHorizonSides;
    const Vec3 foot = Polar(yaw, settings.radius + settings.depth * outward);
    // The nearest ring is sunk by 1 m, so that no gap shows where the hills meet the ground.
    if (ring == 0) return foot - kUp;
    const float ranges = Swell(foot, settings.radius * 0.45f, settings.seed);
    const float crags = Hash(side, ring, settings.seed + 1) - 0.5f;
    // Hills grow with distance, and the floor of 0.05 keeps a low spot from dropping below zero.
    return WithY(foot, settings.height * std::pow(outward, 0.8f) *
                           std::max(0.05f, 0.15f + ranges + crags * 0.45f * settings.roughness));
}

void ShapeLand(TerrainData& data, const Vec3& corner, const LandSettings& settings) {
    for (int z = 0; z < data.Resolution(); ++z) {
        for (int x = 0; x < data.Resolution(); ++x)
            data.SetHeight(x, z, settings.height(corner + data.SamplePoint(x, z)));
    }
}

// Gives each sample wholly to one soil, chosen by place and by slope in relation to straight up.
// The slope comes from the heights, so ShapeLand has to run first.
void SpreadSoils(TerrainData& data, const Vec3& corner, const LandSettings& settings) {
    for (int z = 0; z < data.LayerResolution(); ++z) {
        for (int x = 0; x < data.LayerResolution(); ++x) {
            const int soil = settings.soilAt(corner + data.SamplePoint(x, z), Angle(data.SampleNormal(x, z), kUp));
            for (int layer = 0; layer < data.LayerCount(); ++layer) data.SetLayerWeight(x, z, layer, layer == soil);
        }
    }
}

}  // namespace

// `metres` is the size of one bump. At 35, the pattern repeats after 8960 m, and a point 70 m from
// the origin lies two bumps on. The added half puts the origin in the middle of the tile.
float Swell(const Vec3& point, float metres, int seed) {
    return TilingNoise(glm::fract(Vec2{point.x, point.z} / (metres * kSwellCells) + 0.5f), IVec2(kSwellCells), seed);
}

Prop Ground(const Vec2& size, const Soil& soil) {
    PropBuilder ground;
    ground.Of(soil.surface, soil.color).Cells(std::max(16.f, std::max(size.x, size.y) / 24)).Plane({}, size);
    ground.Shade([](const Vec3& position, const Vec3&, const Color& color) {
        return color.Shaded(Lerp(0.92f, 1.06f, Swell(position, 35)));
    });
    ground.Block({0, -kGroundDepth / 2, 0}, {size.x, kGroundDepth, size.y});
    return ground.Finish("Ground", {.ground = soil.ground, .castsShadow = false});
}

Prop Horizon(const HorizonSettings& settings) {
    PropBuilder hills;
    const auto addFacet = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        const float height = (a.y + b.y + c.y) / 3 / settings.height;
        // One colour for each facet, by its mean height: pure foot colour below about 12% of the
        // full height, pure peak colour above about 71%. The full height must not be zero.
        hills.Of(Surface::Plain, Lerp(settings.foot, settings.peak, SmoothStep(0, 1, height * 1.7f - 0.2f)));
        hills.Triangle(a, b, c);
    };
    for (int ring = 0; ring < kHorizonRings; ++ring) {
        for (int side = 0; side < kHorizonSides; ++side) {
            const Vec3 near = HorizonPoint(settings, ring, side);
            // Corners are worked out anew for each facet, but equal arguments give equal points,
            // so neighbours meet without cracks.
            const Vec3 far = HorizonPoint(settings, ring + 1, side + 1);
            addFacet(near, HorizonPoint(settings, ring + 1, side), far);
            addFacet(near, far, HorizonPoint(settings, ring, side + 1));
        }
    }
    return hills.Finish("Horizon", {.castsShadow = false});
}

Land::Land(const Scenery& scenery, const LandSettings& settings)
    : _corner(WithY(settings.centre - settings.size / 2, 0)) {
    // One more sample than there are cells: 200 m in cells of 2 m takes 101.
    const int samples = RoundToInt(settings.size / settings.cell) + 1;
    // Heights and soils get the same resolution. SpreadSoils relies on this, as it uses its layer
    // indices to look up sample points.
    _data = std::make_shared<TerrainData>(settings.size, settings.size, samples, std::ssize(settings.soils), samples);
    // Both functions are optional, but there must be at least one soil, since the material is
    // taken from the first.
    if (settings.height) ShapeLand(*_data, _corner, settings);
    if (settings.soilAt) SpreadSoils(*_data, _corner, settings);

    SceneObject& object = scenery.Fixed().AddChild("Land", _corner);
    object.Add<TerrainCollider>(_data);
    auto& terrain = object.Add<Terrain>();
    terrain.data = _data;
    terrain.material = SurfaceMaterial(settings.soils.at(0).surface);
    object.Add<game::TerrainQualitySetter>();
    auto& grounds = object.Add<game::TerrainGroundEntity>();
    grounds.DefaultConfig = GroundOf(settings.soils[0].ground);
    // Colours and ground kinds are added in the order of the soils, so the number that `soilAt`
    // returns picks the same soil in both.
    for (uint8_t layer = 0; const Soil& soil : settings.soils) {
        terrain.layerColors.push_back(soil.color);
        grounds.GroundConfigs.push_back({.TextureIndex = layer++, .GroundConfig = GroundOf(soil.ground)});
    }
}

// Adds the ground's height to the point's own: y = 2 over ground at 5 gives 7. Calling it twice on
// one point would therefore raise it twice.
Vec3 Land::On(const Vec3& point) const {
    return point + kUp * _data->HeightAt(point.x - _corner.x, point.z - _corner.z);
}

Place Land::On(Place place) const {
    place.position = On(place.position);
    return place;
}

Places Land::OnAll(Places places) const {
    for (Place& place : places) place = On(place);
    return places;
}

// Moves only the path's points; between them it runs straight and does not follow the ground.
Path Land::OnAll(Path path) const {
    for (Vec3& point : path) point = On(point);
    return path;
}

}  // namespace content
