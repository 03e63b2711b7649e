/*
 * Builds a lake from a waving sheet of water, a sand bed kLakeDepth below it and a trigger box in
 * between that drives the game's water behaviour. The waves, the box and the splash hang from one
 * rig, while the bed is added to the scenery by itself. The water surface and the underwater fog
 * each get the waterline as a world height from centre.y, so moving the rig later would leave both
 * behind. The fog belongs to the current environment, not to the lake.
 */
#include "content/props/stunts/lake.h"

#include "content/effects/battle_effects.h"
#include "content/props/landscape.h"
#include "content/props/stunts/zones.h"
#include "content/sounds/game_sounds.h"
#include "engine/render/environment.h"
#include "game/event_scenes/effects/scene_looks.h"
#include "game/event_scenes/props/soft_surfaces.h"
#include "game/vehicle/damage/hazards.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kShallow = Color::Hex(0x2BA3C9), kDeep = Color::Hex(0x1678B0), kMurk = Color::Hex(0x14688C);

void AddWaves(SceneObject& lake, float size) {
    MeshBuilder sheet;
    sheet.Cells(size / 40).Plane({}, Vec2{size}).Shade([](const Vec3& position, const Vec3&, const Color&) {
        return Lerp(kDeep, kShallow, Swell(position, 90));
    });
    // Opaque, which spares drawing the whole bed through it; and seen from below too.
    const MaterialPtr water = MakeMaterial(*SurfaceMaterial(Surface::Water));
    // The changes below go to a new material made from the common water one, so other water keeps
    // its own look.
    water->blending = Blending::Opaque;
    water->renderOrder = RenderOrder::Opaque;
    water->twoSided = true;
    SceneObject& waves = lake.AddChild("Waves");
    AddMesh(waves, sheet.Build("Waves"), water).castShadows = false;
    auto& swell = waves.Add<game::MeshDeformation>();
    swell.waveStrength = 0.3f;
    swell.waveFrequency = 0.06f;
}

ParticleSystem& AddSplash(SceneObject& lake) {
    ParticleSystem& splash = AddParticles(lake, {.burst = 70,
                                                 .lifetime = 2.2f,
                                                 .size = 1.6f,
                                                 .growth = 2.5f,
                                                 .speed = 15,
                                                 .variation = 0.7f,
                                                 .spread = 35,
                                                 .area = {2, 0, 2},
                                                 .gravity = 10});
    AddSoundOnEnable(splash.Object(), GameSounds::Get().splash);
    // A child of the burst, so switching the burst on or off takes this longer emission with it.
    AddParticles(splash.Object(),
                 {.rate = 25, .duration = 12, .lifetime = 3, .size = 0.22f, .speed = 2, .area = {4, 5, 8}},
                 {0, -10, 4});
    // It has to start switched off, because its sound is tied to being enabled and would otherwise
    // go off with the level.
    splash.Object().SetActive(false);
    return splash;
}

}  // namespace

void AddLake(const Scenery& scenery, const Vec3& centre, float size) {
    SceneObject& lake = AddRig(scenery.Loose(), "Lake", {centre});
    AddWaves(lake, size);
    scenery.Add(Ground(Vec2{size}, soil::kSand), {centre - kUp * kLakeDepth});

    // The box is 16 m high and centred 8.4 m down, so it reaches from 0.4 m to 16.4 m below the
    // waterline. A car that merely touches the surface is not in it yet, and one lying on the bed
    // still is.
    SceneObject& depths = AddZone(lake, "Water", {-kUp * (kLakeDepth / 2 + 0.4f)}, {size, kLakeDepth, size});
    auto& water = depths.Add<game::WaterSurface>();
    water._collider = depths.Get<Collider>();
    water._pfx_WaterSplash = AddSplash(lake);
    water._waterlineOffSet = centre.y;
    water._inWaterDragStrength = 3;

    Environment::Current().fog = {.color = kMurk, .start = 0, .end = 30, .hidesSky = true};
    lake.Add<game::UnterwaterFog>()._waterLine = centre.y;
}

}  // namespace content
