/*
 * Builds a small two-wheeled trailer as a scene template. BuildTrailer gives the root its wheels
 * and body through AddRunningGear, then adds the bed, colliders, hitch, support leg, lamps,
 * lighting, effects and sounds. The centre of mass can be shifted only after AddRunningGear, which
 * creates it.
 */
#include "content/cars/trailer.h"

#include "content/cars/car_body.h"
#include "content/cars/car_sheet.h"
#include "content/cars/running_gear.h"
#include "content/effects/car_effects.h"
#include "content/kit/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/drive/trailer_controller.h"
#include "game/vehicle/effects/car_lighting.h"
#include "game/vehicle/effects/vehicle_sfx.h"
#include "game/vehicle/effects/vehicle_vfx.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

// Drawbar, ball and connector all use this point, so the visible hitch and the working one move
// together.
constexpr Vec3 kHitch{0, 0.45f, 3};
constexpr Color kSteel = Color::Hex(0x4A505C);

MeshPtr Bed() {
    MeshBuilder bed;
    bed.Tint(kSteel)
        .Beam({0.55f, 0.45f, 1.3f}, kHitch, {0.08f, 0.08f})
        .BevelledBox({0.93f, 0.72f, -0.1f}, {0.3f, 0.06f, 0.9f}, 0.02f);
    // What comes before MirrorX is drawn for the right side only. The pieces after it are centred
    // or meant to appear once, so they must stay below.
    bed.Tint(Color::Hex(0x2F7FC4)).BevelledBox({0.74f, 0.72f, 0}, {0.06f, 0.45f, 2.8f}, 0.02f).MirrorX();
    for (const float end : {-1.38f, 1.38f}) bed.BevelledBox({0, 0.72f, end}, {1.5f, 0.45f, 0.06f}, 0.02f);
    bed.Tint(kSteel).Box({0, 0.47f, 0}, {1.5f, 0.1f, 2.8f}).Sphere(kHitch, 0.09f);
    // Both crates stand on the floor, whose top is at 0.47 + 0.05 = 0.52: 0.92 - 0.4 and 0.82 -
    // 0.3 give the same height.
    bed.Tint(Color::Hex(0xC89A5B))
        .BevelledBox({-0.2f, 0.92f, 0.6f}, Vec3{0.8f}, 0.04f)
        .BevelledBox({0.25f, 0.82f, -0.55f}, {0.8f, 0.6f, 1}, 0.04f);
    return bed.Build("Trailer");
}

std::vector<CarWheel> Axle() {
    const std::vector<CarWheel>& spares = CarSheets().front().model().wheels;
    // Copies the last two wheels of the first car sheet, which must have at least two. They need
    // centres on opposite sides, since only the sign of x is kept.
    std::vector<CarWheel> axle(spares.end() - 2, spares.end());
    // A centre one radius up puts the tyre's lowest point at height 0.
    for (CarWheel& wheel : axle) wheel.centre = {Sign(wheel.centre.x) * 0.92f, wheel.radius, -0.1f};
    return axle;
}

void AddLamp(SceneObject& root, CarRole role, uint32_t rgb, const std::vector<float>& places) {
    MeshBuilder lens;
    // All places of one role share a mesh and a lamp object. The lens spans z -1.44 to -1.40, so
    // it stands 0.03 out from the end board at -1.41.
    for (const float x : places) lens.Box({x, 0.6f, -1.42f}, {0.16f, 0.12f, 0.04f});
    SceneObject& lamp = root.AddChild("Lamp");
    AddMesh(lamp, lens.Build(), MakeMaterial({.color = Color::Hex(rgb)}));
    FitLamp(lamp, role);
}

void BuildTrailer(SceneObject& root) {
    root.SetLayer(kVehicleLayer);
    const MaterialPtr plain = MakeMaterial();
    auto& trailer = root.Add<TrailerController>();
    AddRunningGear(trailer, Axle(), {.mass = 350});
    trailer.COM->Move({0, 0, 0.3f});  // It leans on its leg, or on the car.
    AddMesh(root.AddChild("Bed"), Bed(), plain);
    root.Add<BoxCollider>(Vec3{1.9f, 0.7f, 2.8f}, Vec3{0, 0.75f, 0});

    trailer.TrailerConnectorPosition = root.AddChild("Hitch", kHitch);
    trailer.TrailerConnectorPosition->SetLayer(kHitchLayer);
    // A trigger reports overlaps without pushing anything, so its wide radius of 2.5 does not hold
    // a car away.
    trailer.TrailerConnectorPosition->Add<SphereCollider>(2.5f).SetTrigger(true);

    // The leg reaches 0.3 below its centre. At height 0.3 its foot is on the ground; at 0.62 it
    // hangs 0.32 clear for towing.
    trailer.DisconnectedSupportPosition = {0, 0.3f, 2.3f};
    trailer.ConnectedSupportPosition = {0, 0.62f, 2.3f};
    SceneObject& leg = root.AddChild("Leg", trailer.DisconnectedSupportPosition);
    AddMesh(leg, MeshBuilder().Tint(kSteel).Cylinder({0, -0.3f, 0}, {0, 0.3f, 0}, 0.04f).Build(), plain);
    leg.Add<BoxCollider>(Vec3{0.14f, 0.6f, 0.14f});
    trailer.TrailerSupportObject = leg;

    AddLamp(root, CarRole::BrakeLamp, 0xB01818, {-0.42f, 0.42f});
    AddLamp(root, CarRole::LeftTurnLamp, 0xD08010, {-0.62f});
    AddLamp(root, CarRole::RightTurnLamp, 0xD08010, {0.62f});
    root.Add<CarLighting>();
    FitVehicleEffects(root.AddChild("Effects").Add<VehicleVFX>(), 0.2f);
    FitVehicleSounds(root.AddChild("Sounds").Add<VehicleSFX>());
}

}  // namespace

Template TrailerTemplate() { return {"Trailer", BuildTrailer}; }

}  // namespace content
