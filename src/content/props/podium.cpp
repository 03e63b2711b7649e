/*
 * Sets up a whole award stage in a scene: dusk light, ground, backdrop, searchlights, confetti and
 * three numbered steps. Everything faces +x, with the front of the steps at kFront and the rest
 * laid out from there. Parts are gathered per surface in a MeshBuilder and become children of the
 * stage through AddPart. The caller gets back one empty object per step, winner first, that marks
 * where to put something on it.
 */
#include "content/props/podium.h"

#include "content/effects/battle_effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/surfaces.h"
#include "content/screens/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace content {

using namespace engine;

namespace {

// One block of the podium. `z` is its middle across the stage and `height` its top.
struct Step {
    float z;
    float height;
    Color medal;
};

// The order is the ranking: AddPodium numbers the steps and returns their places by it. Middles
// 4.5 apart with a width of 4.4 leave gaps of 10 cm.
constexpr Step kSteps[]{{0, 2, theme::kGold}, {-4.5f, 1.35f, theme::kSilver}, {4.5f, 0.95f, theme::kBronze}};
/// Deep enough for the limousine.
constexpr float kDepth = 11;
constexpr float kWidth = 4.4f;
constexpr float kFront = 1.6f;
constexpr Color kNavy = Color::Hex(0x252E4D);

MeshRenderer& AddPart(SceneObject& stage, const MeshBuilder& shapes, Surface surface) {
    MeshRenderer& renderer = AddMesh(stage.AddChild("Part"), shapes.Build(), SurfaceMaterial(surface));
    // Only plain parts cast shadows; glowing shapes, beams and the ground do not.
    renderer.castShadows = surface == Surface::Plain;
    return renderer;
}

void SetDusk() {
    // Replaces the whole environment, so fields not named here fall back to their defaults rather
    // than keep earlier values. The fog ends at 160, which is also how far the ground mesh reaches
    // from the origin.
    Environment::Current() = {
        .sun = {.elevation = 38, .azimuth = 62, .color = {0.66f, 0.58f, 0.48f}, .shadowReach = 36},
        .skyLight = {0.58f, 0.58f, 0.74f},
        .groundLight = {0.46f, 0.42f, 0.48f},
        .sky = {.zenith = Color::Hex(0x1B2160),
                .horizon = Color::Hex(0xE8795A),
                .cloud = Color::Hex(0xF2A08A),
                .cloudCover = 0.3f,
                .stars = 0.5f},
        .fog = {.color = Color::Hex(0xC4625C), .start = 30, .end = 160}};
}

Ref<SceneObject> AddStep(SceneObject& stage, const Step& step, int place) {
    // The block runs from x = 1.6 back to -9.4, so its middle is at -3.9, while the place for a
    // car stays at x = 0.
    const Vec3 centre{kFront - kDepth / 2, step.height / 2, step.z};
    const Vec3 size{kDepth, step.height, kWidth};
    MeshBuilder block;
    block.Tint(Color::Hex(0xE9ECF4)).BevelledBox(centre, size, 0.06f);
    block.Tint(kNavy).Box({kFront, centre.y - 0.06f, step.z}, {0.06f, step.height - 0.3f, kWidth - 0.3f});
    block.Tint(step.medal).Box({kFront, step.height - 0.08f, step.z}, {0.16f, 0.18f, kWidth});
    AddPart(stage, block, Surface::Plain).Object().Add<BoxCollider>(size, centre);

    // Stands 3 cm in front of the navy plate, which ends at 1.63, so the number is not swallowed.
    // Its canvas scales with the step: 200 * 2 / 230 = 1.74 m for the winner.
    SceneObject& face = stage.AddChild("Number", {kFront + 0.06f, centre.y - 0.06f, step.z}, Euler(0, -90, 0));
    AddHeading(AddWorldCanvas(face, "Canvas", {200, 200}, step.height / 230), "Place", std::to_string(place), 170)
        .Fill()
        .Tint(step.medal);
    // Raised 5 cm so that what is put there does not start inside the collider, and turned to face
    // +x.
    return stage.AddChild("Place", {0, step.height + 0.05f, step.z}, Euler(0, 90, 0));
}

/// A fan of rays behind the winner, under an arch of bulbs.
void AddBackdrop(SceneObject& stage) {
    constexpr int kRays = 17;
    constexpr float kRadius = 13;
    constexpr Vec3 kHub{kFront - kDepth - 1, 0, 0};
    const auto onArch = [&](float ray, float radius) {
        // Runs from -z over the top to +z as `ray` goes from 0 to kRays. With 17 rays the ninth
        // stands upright behind the winner, and both outer ones share its colour.
        return kHub + AngleAxis(180 * ray / kRays, kRight) * -kForward * radius;
    };

    MeshBuilder rays;
    MeshBuilder frame;
    Path arch;
    for (int ray = 0; ray <= kRays; ++ray) {
        arch.push_back(onArch(ray, kRadius));
        rays.Tint(Color::Hex(0xFFF2C0)).Sphere(onArch(ray, kRadius) + kRight * 0.45f, 0.28f, 8);
        // There are 18 bulbs but 17 rays, as each ray needs the next point too.
        if (ray < kRays)
            rays.Tint(Color::Hex(ray % 2 ? 0x3A2A78 : 0x5B3AA8))
                .Triangle(kHub, onArch(ray, kRadius), onArch(ray + 1, kRadius));
    }
    AddPart(stage, rays, Surface::Bright);
    AddPart(stage, frame.Tint(theme::kAccent).Tube(arch, 0.45f), Surface::Glossy);
}

void AddSearchlights(SceneObject& stage) {
    MeshBuilder beams;
    for (const float side : {-1.f, 1.f}) {
        // The beams lean inward: those from z = 15 end at 2.6 * 15 - 36 = 3, those from 21 at
        // 18.6.
        for (const float z : {15.f, 21.f})
            beams.Cone({-12, 0, side * z}, {-20, 30, side * (2.6f * z - 36)}, 0.3f, 2.6f, 10);
    }
    beams.Shade(
        [](const Vec3& place, const Vec3&, const Color&) { return Color::Hex(0xFFE6B0, 0.4f * (1 - place.y / 30)); });
    AddPart(stage, beams, Surface::Beam);
}

void AddConfetti(SceneObject& stage) {
    // An emitter has one colour, so there are four of them, and their bursts add up to 200 shards.
    for (const Color color : {theme::kGold, theme::kDanger, theme::kBoost, theme::kGood}) {
        AddParticles(stage,
                     {.look = ParticleLook::Shard,
                      .rate = 16,
                      .burst = 50,
                      .lifetime = 6,
                      .size = 0.2f,
                      .speed = 1.5f,
                      .direction = -kUp,
                      .spread = 60,
                      .area = {5, 3, 11},
                      .gravity = 2,
                      .drag = 0.9f,
                      .color = color},
                     {0, 10, 0});
    }
}

}  // namespace

std::vector<Ref<SceneObject>> AddPodium(Scene& scene) {
    SetDusk();
    SceneObject& stage = scene.Add("Stage");
    // One metre thick with its middle at -0.5, so its top is level with the ground mesh at 0.
    stage.Add<BoxCollider>(Vec3{80, 1, 80}, Vec3{0, -0.5f, 0});
    AddPart(stage, MeshBuilder{}.Tint(Color::Hex(0x4A4560)).Cells(20).Plane({}, {320, 320}), Surface::Asphalt);
    // Lies 2 cm above the ground to avoid flicker, and begins right at the front of the steps: 3.6
    // - 2 = 1.6.
    AddPart(stage, MeshBuilder{}.Plane({kFront + 2, 0.02f, 0}, {4, 28}), Surface::Chequer);
    AddBackdrop(stage);
    AddSearchlights(stage);
    AddConfetti(stage);

    std::vector<Ref<SceneObject>> places;
    // The list's size before the push gives the number, so the first step is 1.
    for (const Step& step : kSteps) places.push_back(AddStep(stage, step, static_cast<int>(places.size()) + 1));
    return places;
}

}  // namespace content
