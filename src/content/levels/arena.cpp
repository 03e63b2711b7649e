#include "content/levels/builders.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/surfaces.h"
#include "content/levels/level.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace content {

using namespace engine;

namespace {

constexpr float kRadius = 110;

std::vector<Vec3> Ring(int count, float radius) {
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) places.push_back(Euler(0, 360 * (i + 0.5f) / count, 0) * kForward * radius);
    return places;
}

}  // namespace

void BuildArena(Scene& scene) {
    Environment::Current() = {};
    SceneObject& ground = scene.Add("Ground");
    ground.Add<NavMeshSource>();
    ground.Add<BoxCollider>(Vec3{240, 2, 240}, -kUp);
    AddMesh(ground, MeshBuilder{}.Tint(tint::kAsphalt).Cells(20).Plane({}, {240, 240}).Build(),
            SurfaceMaterial(Surface::Asphalt))
        .castShadows = false;
    const MeshPtr segment = MeshBuilder{}.Tint(tint::kConcrete).Box({}, {22, 12, 2}).Build();
    for (const Vec3& place : Ring(32, kRadius + 1)) {
        SceneObject& wall = ground.AddChild("Wall", place, LookRotation(place));
        wall.Add<BoxCollider>(Vec3{22, 12, 2});
        AddMesh(wall, segment, SurfaceMaterial(Surface::Concrete));
    }
    AddLevel(scene, {.modes = kWheelModes,
                     .spawns = Ring(12, 60),
                     .heals = Ring(6, 35),
                     .botField = Bounds::Around({}, {230, 20, 230})});
}

}  // namespace content
