#include "content/cars/running_gear.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/drive/vehicle_controller.h"
#include "game/vehicle/vehicle_layers.h"
#include "game/vehicle/wheels/wheel.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

/// Every vehicle bounces alike, whatever it weighs.
constexpr float kBounceRate = 2 * kPi * 1.5f;  ///< rad/s.
constexpr float kDampingRatio = 0.42f;
/// From the tyres' forces up to the centre of mass: enough for the body to lean, too little to tip it over.
constexpr float kLeanArm = 0.32f;
/// A hit tears a wheel off when it comes near its mount. With that so far inboard, the wing must be crushed first.
constexpr float kArmLength = 0.4f;

float CentreOfMassHeight(const CarWheel& wheel) { return wheel.radius + 0.08f; }

/// What a torn-off wheel rolls away on.
void AddTyreCollider(SceneObject& tyre, const CarWheel& wheel) {
    std::vector<Vec3> rim;
    for (float angle = 0; angle < 360; angle += 30) {
        const Vec3 spoke = AngleAxis(angle, kRight) * kUp * wheel.radius;
        rim.insert(rim.end(), {spoke - kRight * wheel.width / 2.f, spoke + kRight * wheel.width / 2.f});
    }
    SceneObject& solid = tyre.AddChild("Collider");
    solid.SetLayer(kDebrisLayer);
    solid.Add<MeshCollider>().SetConvex(true).SetTriangles(rim).SetEnabled(false);
}

WheelCollider& AddSpring(SceneObject& object, const CarWheel& shape, float carriedMass) {
    auto& collider = object.Add<WheelCollider>();
    collider.radius = shape.radius;
    collider.mass = carriedMass * 0.08f;
    collider.spinDamping = carriedMass * Square(shape.radius) * 0.02f;
    collider.forceHeight = CentreOfMassHeight(shape) - kLeanArm;
    collider.suspension = {.distance = shape.radius * 0.8f,
                           .spring = carriedMass * Square(kBounceRate),
                           .damper = carriedMass * 2 * kDampingRatio * kBounceRate};
    collider.center = kUp * collider.suspension.distance * (1 - collider.suspension.targetPosition);
    return collider;
}

Wheel& AddWheel(SceneObject& vehicle, const CarWheel& shape, float carriedMass, float grip) {
    const Vec3 arm = kRight * Sign(shape.centre.x) * kArmLength;
    const std::string name = fmt::format("Wheel{}{}", shape.rear ? "Rear" : "Front", arm.x < 0 ? "Left" : "Right");
    SceneObject& object = vehicle.AddChild(name, shape.centre - arm);
    AddSpring(object, shape, carriedMass).center += arm;
    SceneObject& view = object.AddChild("View", arm);
    SceneObject& tyre = view.AddChild("Tyre");
    AddMesh(tyre, shape.mesh, shape.materials).simplifyWhenFar = true;
    AddTyreCollider(tyre, shape);

    auto& wheel = object.Add<Wheel>();
    wheel.WheelView = view;
    wheel.rareWheel = wheel.HandBrakeWheel = shape.rear;
    // The rear holds a little better than the front, so that a car at its limit runs wide instead of spinning.
    wheel.wheelSettings = Tyre(1.5f * grip, (shape.rear ? 1.75f : 1.6f) * grip);
    wheel.MaxBrakeTorque = carriedMass * -Physics::kGravity.y * shape.radius * (shape.rear ? 1.8f : 1.9f);
    wheel.BrakeSpeed = 9;
    wheel.AntiRollBar = 0.3f;
    wheel.MaxSuspensionWheelAngle = 6;
    return wheel;
}

}  // namespace

WheelSettingPtr Tyre(float forwardGrip, float sidewaysGrip) {
    return std::make_shared<OneWheelSettingSO>(OneWheelSettingSO{
        ._forwardFriction = {0.25f, forwardGrip, 0.6f, forwardGrip * 0.9f},
        ._sidewaysFriction = {0.15f, sidewaysGrip, 0.32f, sidewaysGrip * 0.88f},
    });
}

void AddRunningGear(VehicleController& vehicle, const std::vector<CarWheel>& wheels, const RunningGear& gear) {
    SceneObject& root = vehicle.Object();
    root.Add<RigidBody>().SetMass(gear.mass).SetDrag(0.03f).SetAngularDrag(0.4f);
    const float count = static_cast<float>(wheels.size());
    float middle = 0;
    for (const CarWheel& wheel : wheels) {
        vehicle.Wheels.emplace_back(AddWheel(root, wheel, gear.mass / count, gear.grip));
        middle += wheel.centre.z / count;
    }
    for (size_t i = 0; i < wheels.size(); ++i) vehicle.Wheels[i]->AntiRollWheel = vehicle.Wheels.at(i ^ 1);
    vehicle.COM = root.AddChild("COM", {0, CentreOfMassHeight(wheels.front()), middle});
}

}  // namespace content
