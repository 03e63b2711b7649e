/*
 * Measures drawing a town with traffic and a HUD, once for each of five quality levels. Loading
 * the scene runs BuildScene, which places the camera, the props and the cars, while the HUD is
 * added through Overlay::OnCollect and has to be taken off again at the end. Frames run untimed
 * before the loop, so that it measures a scene already in motion.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "content/cars/car_picture.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/surfaces.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/noise.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"

using namespace content;
using namespace engine;

namespace {

void AddStatic(const MeshBuilder& shape, Surface surface, Vec3 position, bool castShadows = true) {
    MeshRenderer& renderer = AddMesh(World::Create("Prop", position), shape.Build(), SurfaceMaterial(surface));
    renderer.isStatic = true;
    renderer.castShadows = castShadows;
}

/// A textured floor, and houses and trees that all stand in view: 60,000 triangles.
void AddTown() {
    AddStatic(MeshBuilder().Tint(tint::kAsphalt).Plane({}, {24, 600}), Surface::Asphalt, {}, false);
    // The plane is 600 wide around x = 312, so it begins at x = 12, the edge of the 24 wide road;
    // the mirrored copy covers the other side.
    AddStatic(MeshBuilder().Tint(tint::kGrass).Plane({312, 0, 0}, {600, 600}).MirrorX(), Surface::Grass, {}, false);
    MeshBuilder tree;
    tree.Tint(tint::kDirt).Cylinder({}, {0, 3, 0}, 0.3f, 8).Tint(tint::kGrass.Shaded(0.8f));
    // The three parts of the crown stand 120 degrees apart and climb by 0.6, at heights 3.5, 4.1
    // and 4.7.
    for (int i = 0; i < 3; ++i) tree.Boulder(Euler(0, i * 120, 0) * Vec3(0.8f, 3.5f + i * 0.6f, 0), Vec3(3.4f), i);
    MeshBuilder house;
    // The walls end at y = 6, where the roof is placed. It is 8 wide and 10 long over walls of 7
    // by 9, so it overhangs.
    house.Tint(tint::kBrick).Box({0, 3, 0}, {7, 6, 9}).At({0, 6, 0}).Extrude({{-4, 0}, {0, 3}, {4, 0}}, 10);
    for (int i = 0; i < 440; ++i) {
        // Places come from the index, not from a random generator, so the quality levels can be
        // compared on one town.
        const float z = 16 + 220 * Hash(i, 0);
        // The sides alternate, and the spread grows with the distance to follow the view: for
        // hashes from 0 to 1, x reaches 19.2 at z = 16 and 195.2 at z = 236.
        const Vec3 place{(i % 2 ? 1 : -1) * (16 + Hash(i, 1) * (z - 12) * 0.8f), 0, z};
        i % 15 == 0 ? AddStatic(house, Surface::Bricks, place) : AddStatic(tree, Surface::Plain, place);
    }
}

/// Eight smoking cars, never simplified: 37,000 triangles.
void AddTraffic() {
    const nlohmann::json names = nlohmann::json::parse(Assets::Read("cars/index.json"));
    for (int i = 0; i < 8; ++i) {
        const nlohmann::json sheet =
            nlohmann::json::parse(Assets::Read("cars/" + names[i].get<std::string>() + ".json"));
        // The cars take turns at x = 0, 5 and -5, each 5 further away and turned by 50 degrees
        // more.
        SceneObject& body = World::Create("Car", {(i + 1) % 3 * 5.0f - 5, 0, i * 5.0f}, Euler(0, i * 50, 0));
        for (const PictureScene::Item& item : CarPicture(BuildCarModel(sheet["look"])).items)
            AddMesh(body.AddChild("Piece", item.toWorld[3]), item.mesh, item.materials);
        body.Add<BlobShadow>();
        ParticleSystem& smoke = body.Add<ParticleSystem>();
        // 20 a second for 1.5 s make about 30 live particles a car, a number reached within the
        // 120 untimed frames.
        smoke.settings = {.rate = 20, .lifetime = 1.5f, .growth = 4, .speed = 3, .color = {0.8f, 0.8f, 0.8f, 0.5f}};
        smoke.playOnEnable = true;
    }
}

/// Translucent panels over a seventh of the screen, and 120 outlined signs.
void AddHud(Overlay& overlay) {
    // Static, so the texture is painted on the first call and not in each frame.
    static const TexturePtr disc =
        PaintTexture(32, 32, [](Vec2 uv) { return kWhite.WithAlpha(0.85f - Length(uv - 0.5f)); }, {});
    const auto add = [&](const OverlayStyle& style, Vec2 at, Vec2 size, Color color) {
        const auto corner = [&](float u, float v) { return OverlayVertex{at + size * Vec2(u, v), {u, v}, color}; };
        overlay.screen.AddQuad(style, corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    };
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{20 + i % 3 * 510, i < 3 ? 20 : 600};
        add({.texture = disc}, at, {220, 100}, kBlack);
        // Two rows of ten: sign 13 stands 63 to the right of the panel's corner and 60 below it.
        for (int sign = 0; sign < 20; ++sign)
            add({.texture = disc, .distanceField = true, .outlineWidth = 0.1f},
                at + Vec2(sign % 10 * 21, sign / 10 * 40 + 20), {22, 22}, kWhite);
    }
}

void BuildScene(Scene&) {
    SceneObject& eye = World::Create("Camera", {0, 3.4f, -8}, Euler(10, 0, 0));
    eye.Add<Camera>();
    eye.Add<PostProcess>().SetEnabled(Quality::Level() > 1);
    AddTown();
    AddTraffic();
}

/// 100,000 triangles and a HUD at 1280 x 720, at each quality level.
void DrawScene(benchmark::State& state) {
    // The level must be set before the scene loads, because BuildScene reads it to decide on
    // post-processing.
    Quality::SetLevel(static_cast<int>(state.range(0)));
    Renderer::Install();
    if (!World::CanLoad("RenderBench")) World::RegisterScene("RenderBench", BuildScene);
    World::LoadSceneNow("RenderBench");
    Overlay::OnCollect.Add(AddHud);
    for (int frame = 0; frame < 120; ++frame) FrameLoop::RunFrame(1.0 / 60);
    Renderer::Draw();

    for (auto _ : state) {
        FrameLoop::RunFrame(1.0 / 60);
        Renderer::Draw();
    }
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["draws"] = static_cast<double>(Renderer::LastCounts().draws);
    state.counters["triangles"] = static_cast<double>(Renderer::LastCounts().triangles);
    // Otherwise the run at the next level would draw the HUD twice.
    Overlay::OnCollect.Remove(AddHud);
}
BENCHMARK(DrawScene)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
