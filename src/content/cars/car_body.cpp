/*
 * Builds a car's body from a CarModel. AddCarBody sends the pieces one by one through AddPiece,
 * which hangs the mesh on the car or on an earlier piece and fits what its role calls for. Pieces
 * with hinges also become detachable and are listed with the damage controller. The hulls, the
 * engine's health and the wheels come afterwards, since they rely on the pieces. FitLamp can also
 * be used alone, on an object that already has a mesh.
 */
#include "content/cars/car_body.h"

#include "content/effects/car_effects.h"
#include "engine/render/light.h"
#include "game/vehicle/damage/detachable_object.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/effects/light_object.h"
#include "game/vehicle/vehicle_layers.h"
#include "game/vehicle/wheels/wheel.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

/// Cars glance off walls and off each other instead of sticking to them.
constexpr PhysicsMaterial kSheetMetal{.friction = 0.25f,
                                      .bounciness = 0.12f,
                                      .frictionMix = PhysicsMaterial::Mix::Minimum,
                                      .bouncinessMix = PhysicsMaterial::Mix::Maximum};

/// The blow that a piece takes from a hit that damages it once over.
constexpr float kWholeShare = 300000;

// The object needs its MeshRenderer first, as the shards are spread over that mesh's bounds. Lamps
// pass through here too, with their lens colour for the shards.
void FitGlass(GlassDO& glass, Color shards) {
    glass.ShardsParticles =
        AddGlassShards(glass.Object(), glass.Object().Get<MeshRenderer>()->mesh->LocalBounds(), shards);
    glass.DestroyClip = CarSounds::Get().glassBreak;
    glass.Health = 1000;  // It breaks by being hit itself, not by the wear of hits elsewhere.
}

// The beam starts inactive; FitLamp stores it in the lamp's LightGO.
SceneObject& AddBeam(SceneObject& lamp, Vec3 at) {
    SceneObject& beam = lamp.AddChild("Beam", at, Euler(6, 0, 0));
    auto& light = beam.Add<Light>();
    light.color = Color::Hex(0xFFF2D6);
    light.intensity = 1.4f;
    light.range = 40;
    light.coneAngle = 75;
    beam.SetActive(false);
    return beam;
}

// One limit is 0 and the other is the swing, whichever its sign. A bonnet with -55 gets the limits
// -55 and 0, and its spring pulls towards -33, so it hangs partly open. A bumper end with 14 gets
// 0 and 14, and 8.4 for the spring.
PartJoint JointOf(const CarHinge& hinge) {
    return {.hingeAnchor = hinge.anchor,
            .hingeAxis = hinge.axis,
            .useLimits = true,
            .minLimit = std::min(hinge.swing, 0.f),
            .maxLimit = std::max(hinge.swing, 0.f),
            .bounciness = 0.4f,
            .useSpring = true,
            .springTargetPosition = hinge.swing * 0.6f,
            .springForce = 170,
            .springDamper = 5};
}

DetachableObject& FitHinges(SceneObject& object, const CarPiece& piece, float damageMultiplier) {
    // Smaller than the piece, so that two loose neighbours do not start inside each other.
    const Bounds bounds = piece.mesh->LocalBounds();
    // Starts disabled. The lower bound of 0.08 on each side keeps a flat panel from getting a box
    // with almost no thickness.
    object.AddChild("Collider")
        .Add<BoxCollider>(glm::max(bounds.Size() * 0.7f, 0.08f), bounds.Center())
        .SetEnabled(false);

    const bool isBumper = piece.role == CarRole::FrontBumper || piece.role == CarRole::RearBumper;
    auto& part = object.Add<DetachableObject>();
    part.Mass = 12;
    part.Drag = 0.3f;
    part.AngularDrag = 0.6f;
    // With a multiplier of 1 a bumper works loose at 960000 and other pieces at 540000. The
    // multiplier is read once, so a later change to it does not reach this part.
    part.LooseForce = kWholeShare * damageMultiplier * (isBumper ? 3.2f : 1.8f);
    part.BreakForce = part.Mass * 400;  // A jolt of 8 m/s.
    for (const CarHinge& hinge : piece.hinges) part.Joints.push_back(JointOf(hinge));
    return part;
}

// Works out where the opened bonnet stands. Turning about the origin would carry the hinge away,
// so the position adds back what the turn moved: `open * anchor + OpenPos` is the anchor again.
// This holds because the bonnet's mesh is laid out in the car's own space.
void FitGaragePose(SceneObject& root, DetachableObject& bonnet, const CarPiece& piece) {
    const CarHinge& hinge = piece.hinges.front();
    const Quat open = AngleAxis(hinge.swing, hinge.axis);
    const Bounds bounds = piece.mesh->LocalBounds();
    auto& details = root.Add<CarDetailHolder>();
    details.Hood = bonnet;
    details.OpenPos = hinge.anchor - open * hinge.anchor;
    details.OpenRotation = EulerAngles(open);
    // Comes to the default offset plus a third of the bonnet's centre: a centre 1.5 ahead moves
    // the offset 0.5 ahead.
    details.CameraOffset =
        (bounds.Center() + 3.f * details.CameraOffset) / 3.f;  // The bonnet's object is at the car's origin.
}

void AddPiece(CarController& car, VehicleDamageController& damage, const CarPiece& piece) {
    SceneObject& root = car.Object();
    // A carrier is looked up by name among the objects made so far, so it must stand before its
    // load in the model's pieces, as the doors do before their windows.
    SceneObject& object = (piece.carrier.empty() ? root : *root.FindDescendant(piece.carrier)).AddChild(piece.name);
    MeshRenderer& renderer = AddMesh(object, piece.mesh, piece.materials);
    renderer.simplifyWhenFar = true;

    switch (piece.role) {
        case CarRole::Body: car.BaseViews.emplace_back(renderer); break;
        // The engine falls through to share the cabin's lack of shadows. AddCarBody later sets the
        // health through this pointer, so a model needs an Engine piece.
        case CarRole::Engine: car.EngineDamageableObject = object.Add<DamageableObject>(); [[fallthrough]];
        case CarRole::Cabin: renderer.castShadows = false; break;
        case CarRole::Glass: FitGlass(object.Add<GlassDO>(), Color::Hex(0xCDEBFA)); break;
        case CarRole::HeadLamp:
        case CarRole::BrakeLamp:
        case CarRole::ReverseLamp:
        case CarRole::LeftTurnLamp:
        case CarRole::RightTurnLamp: FitLamp(object, piece.role); break;
        default: break;
    }
    // A piece without hinges stays fixed to its parent. FitGaragePose below reads the first hinge,
    // so it must come after this test.
    if (piece.hinges.empty()) return;
    DetachableObject& part = FitHinges(object, piece, damage.deformationDamageMultiplyer);
    damage.DetachableObjects.emplace_back(part);
    if (piece.role == CarRole::Bonnet) FitGaragePose(root, part, piece);
}

void AddHull(SceneObject& root, const std::vector<Vec3>& points) {
    SceneObject& hull = root.AddChild("Hull");
    hull.SetTag(std::string(kCarTag));
    // The mesh has points and no triangles, so the collider is made convex before it receives the
    // mesh.
    hull.Add<MeshCollider>().SetConvex(true).SetMesh(MakeMesh({.positions = points}, "Hull")).SetMaterial(kSheetMetal);
}

}  // namespace

// Needs a MeshRenderer with at least one material, as the first one colours the shards and becomes
// the lit material.
void FitLamp(SceneObject& object, CarRole role) {
    MeshRenderer& renderer = *object.Get<MeshRenderer>();
    renderer.castShadows = false;
    auto& lamp = object.Add<LightObject>();
    FitGlass(lamp, renderer.materials.front()->color);
    lamp.OnLightMaterial = renderer.materials.front();
    lamp.IsSoftSwitch = true;
    lamp.OffSwitchSpeed = 7;
    using enum CarLightType;
    // Any role not named here becomes TurnRight, so callers should pass lamp roles alone.
    lamp.CarLightType = role == CarRole::HeadLamp       ? Main
                        : role == CarRole::BrakeLamp    ? Brake
                        : role == CarRole::ReverseLamp  ? Reverse
                        : role == CarRole::LeftTurnLamp ? TurnLeft
                                                        : TurnRight;
    if (role == CarRole::HeadLamp) lamp.LightGO = AddBeam(object, renderer.mesh->LocalBounds().Center());
}

// The car must have its wheels already, and the model needs a Body and an Engine piece. For the
// engine's health, the 19 pieces and 3 hulls of BuildCarModel give 66: by the time the body's is
// gone the engine has lost 44, and 22 is left.
void AddCarBody(CarController& car, VehicleDamageController& damage, const CarModel& model) {
    for (const CarPiece& piece : model.pieces) AddPiece(car, damage, piece);
    for (const std::vector<Vec3>& hull : model.hulls) AddHull(car.Object(), hull);
    // A hit takes from the engine twice its mean share, and from the body that share over the number of meshes. So
    // when the body's health is gone, the engine has a third of its own left.
    car.EngineDamageableObject->Health = 3 * static_cast<float>(model.pieces.size() + model.hulls.size());

    for (const Ref<Wheel>& wheel : car.Wheels) {
        // Each wheel gets the first Body view before its closest index is looked up; the returned
        // value is not needed here.
        wheel->SetMeshFilter(car.BaseViews.front());
        wheel->GetClosestIndex();
        damage.MoveObjects.emplace_back(wheel);
        damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(wheel->Object());
    }
}

}  // namespace content
