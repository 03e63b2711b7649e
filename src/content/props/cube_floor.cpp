#include "content/props/cube_floor.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/event_scenes/effects/scene_looks.h"

namespace content {

using namespace engine;

namespace {

constexpr float kCubeMass = 50'000;
constexpr Color kWarning = Color::Hex(0xFF4530);

/// In greys, so that a material gives it its colour. The rim shows where one cube ends and the next begins.
MeshPtr CubeMesh(float size) {
    const float half = size / 2 * std::numbers::sqrt2_v<float>;
    MeshBuilder cube;
    cube.Tint(kWhite.Shaded(0.8f));
    cube.Lathe({{0, -size}, {half, -size}, {half, -0.12f}, {half - 0.17f, 0}, {half - 0.6f, 0}}, 4, 0);
    cube.Shade([=](const Vec3& position, const Vec3&, const Color& color) {
        return color.Shaded(Lerp(1, 0.6f, -position.y / size));
    });
    cube.Tint(kWhite).Plane({}, Vec2((half - 0.6f) * std::numbers::sqrt2_v<float>));
    return cube.Build("Cube");
}

/// Cubes of one colour share a material, and so a draw.
class Paints {
public:
    const MaterialPtr& Of(const Color& color) {
        MaterialPtr& paint = _paints[color.Packed()];
        if (!paint) {
            paint = MakeMaterial(*SurfaceMaterial(Surface::Concrete));
            paint->color = color;
        }
        return paint;
    }

private:
    std::map<uint32_t, MaterialPtr> _paints;
};

}  // namespace

game::CubeCreator& AddCubeFloor(Scene& scene, const CubeFloorSettings& settings) {
    auto& creator = scene.Add("Cubes").Add<game::CubeCreator>();
    creator._cubeList.LengthI = creator._cubeList.LengthJ = settings.count;
    const MeshPtr mesh = CubeMesh(settings.size);
    const MaterialPtr warning = MakeMaterial(*SurfaceMaterial(Surface::Hazard));
    warning->color = kWarning;
    warning->tiling /= 4;
    // A cube about to fall throbs, so that a player sees it coming from across the floor.
    auto& glow = creator.Object().Add<game::GlowPulse>();
    glow.material = warning;
    glow.brightest = kWhite.Shaded(0.75f);
    Paints paints;
    const float middle = (settings.count - 1) / 2.f;
    for (int i = 0; i < settings.count; ++i) {
        for (int j = 0; j < settings.count; ++j) {
            SceneObject& object = creator.Object().AddChild(fmt::format("Cube{}_{}", i, j),
                                                            Vec3{i - middle, 0, j - middle} * settings.size);
            AddMesh(object, mesh, paints.Of(settings.color(i, j))).castShadows = false;
            object.Add<RigidBody>().SetMass(kCubeMass).SetKinematic(true);
            object.Add<BoxCollider>(Vec3(settings.size), -kUp * settings.size / 2.f);
            object.Add<NavMeshSource>();
            game::CubeBase& cube = settings.addCube(object, i, j);
            cube._cubeDissconectMaterial = warning;
            creator._cubeList.CubeItems.push_back({cube, i, j});
        }
    }
    return creator;
}

}  // namespace content
