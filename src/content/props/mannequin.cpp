/*
 * Builds a jointed crash-test figure in three forms: a physical one behind a target, a single
 * still mesh and a flat icon. Skeleton feeds the first two with each part's mesh and joint, and
 * the physical one also with collider boxes and masses. There a collision event from the target
 * reaches Toss, which kills the set's damageable object and then gives the bones and the target
 * new velocities. The order of the bones matters throughout: the torso comes first, the other
 * parts are jointed to it, and the throw turns about it.
 */
#include "content/props/mannequin.h"

#include "content/screens/kit/icons.h"
#include "content/sounds/event_sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/mannequins/maneken_calculator.h"
#include "game/event_scenes/mannequins/manequen.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr Color kJoint = Color::Hex(0x23252E);
constexpr Color kMarkYellow = Color::Hex(0xFFD21F);
constexpr float kDrawDistance = 220;
/// A figure that gets under the car must not brake it.
constexpr PhysicsMaterial kSlippery{.friction = 0.1f, .frictionMix = PhysicsMaterial::Mix::Minimum};

/// A stiff part of the figure. Its origin is the joint by which it hangs on the torso.
struct Bone {
    // Also the key by which CheeringMannequin finds the arms, so a new name for them has to go in
    // there too.
    const char* name;
    Vec3 joint;
    Vec3 size;
    // Middle of the collider box, measured from the joint. It and `size` have no effect on the
    // mesh.
    Vec3 centre;
    float mass;
    MeshData shape;
};

/// The quartered disc that crash-test cameras follow. It faces -z.
void AddMark(MeshBuilder& mesh, Vec3 centre, float radius) {
    constexpr int kSlices = 12;
    const auto rim = [&](int slice) { return centre + AngleAxis(-360.f * slice / kSlices, kForward) * kUp * radius; };
    for (int slice = 0; slice < kSlices; ++slice) {
        // Three slices make a quarter: 0 to 2 are yellow, 3 to 5 dark, 6 to 8 yellow again. The 3
        // belongs to a kSlices of 12 and has to change with it.
        mesh.Tint(slice / 3 % 2 ? kJoint : kMarkYellow).Triangle(centre, rim(slice), rim(slice + 1));
    }
}

MeshData Torso(const Color& color) {
    MeshBuilder torso;
    torso.Tint(color).BevelledBox({0, 0.47f, 0}, {0.56f, 0.48f, 0.3f}, 0.08f).Box({0, 0.02f, 0}, {0.44f, 0.2f, 0.26f});
    return torso.Tint(kJoint).Box({0, 0.17f, 0}, {0.34f, 0.16f, 0.2f}).Data();
}

MeshData Head(const Color& color) {
    MeshBuilder head;
    head.Tint(kJoint).Cylinder({}, {0, 0.1f, 0}, 0.07f, 5);
    for (const float x : {-0.07f, 0.07f}) head.Box({x, 0.27f, -0.17f}, {0.05f, 0.07f, 0.04f});
    return head.Tint(color).Sphere({0, 0.25f, 0}, 0.19f, 8).Data();
}

/// Hangs down, and ends in a hand or a boot.
MeshData Limb(const Color& color, float length, float radius) {
    MeshBuilder limb;
    limb.Tint(color).Cone({0, -length, 0}, {}, radius * 0.7f, radius, 5);
    limb.Tint(kJoint).Box({0, -length / 2, 0}, Vec3{1.9f, 0.9f, 1.9f} * radius);
    // Reaches 1.8 radii toward -z but only 0.8 back, so hands and boots point the way the figure
    // faces. The sole of a leg ends at 0.94 - 0.86 - 0.6 * 0.115 = 0.011, just clear of the
    // ground.
    return limb.Box({0, -length, -radius / 2}, Vec3{1.6f, 1.2f, 2.6f} * radius).Data();
}

/// The torso first.
std::vector<Bone> Skeleton(const Color& color) {
    std::vector<Bone> bones{{"Torso", {0, 1, 0}, {0.5f, 0.76f, 0.3f}, {0, 0.32f, 0}, 24, Torso(color)},
                            {"Head", {0, 1.72f, 0}, Vec3{0.32f}, {0, 0.25f, 0}, 5, Head(color)}};
    for (const float side : {-1.f, 1.f}) {
        bones.push_back(
            {"Arm", {side * 0.38f, 1.64f, 0}, {0.15f, 0.7f, 0.15f}, {0, -0.38f, 0}, 5, Limb(color, 0.72f, 0.09f)});
        bones.push_back(
            {"Leg", {side * 0.14f, 0.94f, 0}, {0.2f, 0.8f, 0.2f}, {0, -0.42f, 0}, 8, Limb(color, 0.86f, 0.115f)});
    }
    return bones;
}

MeshPtr TargetMesh() {
    MeshBuilder target;
    target.Tint(kWhite).Cylinder({0, 0, -0.02f}, {0, 0, 0.04f}, 0.42f);
    // Lies 1 cm in front of the disc, so that the two surfaces do not flicker, and leaves a white
    // rim of 5 cm.
    AddMark(target, {0, 0, -0.03f}, 0.37f);
    return target.Build();
}

/// Breaks the mannequin when its target is hit, and throws both up and clear of the car.
class Toss : public Component {
public:
    Ref<RigidBody> target;
    Ref<DamageableObject> stand;
    std::vector<Ref<RigidBody>> bones;

private:
    void OnEnable() override {
        Listen(ManekenSceneDecoration::OnCollision, [this](SceneObject& root, bool byCar) {
            // The event is common to all mannequins. Only the one whose root was stored in the
            // target by AddTarget may react.
            if (&root == &Object()) Throw(byCar);
        });
    }

    void Throw(bool byCar) {
        stand->Kill();
        const Vec3 blow = (byCar ? CarManager::Player()->RB() : target)->Velocity();
        // Each call rolls anew, so the figure and the target part ways. A blow of 20 m/s gives 25
        // to 29 forward, which outruns the car, and up to 2.8 sideways. Upward the figure gets 20
        // * 0.25 = 5, while the target's 20 * 0.5 = 10 is cut to 8.
        const auto toss = [&](float share) {
            const Vec3 aside = Cross(kUp, blow) * Random::Range(-0.14f, 0.14f);
            return blow * Random::Range(1.25f, 1.45f) + aside + kUp * std::min(Length(blow) * share, 8.f);
        };
        const Vec3 flight = toss(0.25f);
        const Vec3 spin = Random::OnUnitSphere() * std::min(Length(blow) / 2, 8.f);
        const Vec3 middle = bones.front()->WorldCenterOfMass();
        for (const Ref<RigidBody>& bone : bones) {
            // The cross product is the speed a part has when the whole figure turns about the
            // torso's centre of mass, so the parts set off as one body instead of tearing at their
            // joints. The extra random spin below then lets the limbs flail.
            bone->SetVelocity(flight + Cross(spin, bone->WorldCenterOfMass() - middle));
            bone->SetAngularVelocity(spin + Random::OnUnitSphere() * Length(spin) * 3.f);
        }
        target->SetVelocity(toss(0.5f));
        target->Object().SetLayer(kDebrisLayer);
        Audio::PlayAt(EventSounds::Get().clatter, middle);
    }
};

void AddLook(SceneObject& object, MeshPtr mesh) {
    AddMesh(object, std::move(mesh), SurfaceMaterial(Surface::Plain)).drawDistance = kDrawDistance;
}

RigidBody& AddBone(SceneObject& figure, const Bone& bone, MeshPtr mesh, Ref<RigidBody> torso) {
    SceneObject& object = figure.AddChild(bone.name, bone.joint);
    AddLook(object, std::move(mesh));
    object.Add<BoxCollider>(bone.size, bone.centre).SetMaterial(kSlippery);
    object.Add<ManequenPart>();
    RigidBody& body = object.Add<RigidBody>().SetMass(bone.mass).SetAngularDrag(0.6f);
    // The torso is made before there is a body to hang on, so it alone gets no joint.
    if (torso) {
        using enum JointMotion;
        object.Add<ConfigurableJoint>()
            .SetMotions({.angularX = Limited,
                         .angularY = Limited,
                         .angularZ = Limited,
                         .lowAngularXLimit = -80,
                         .highAngularXLimit = 80,
                         .angularYLimit = 30,
                         .angularZLimit = 70})
            .Connect({.connectedBody = torso});
    }
    return body;
}

/// It is what the car really hits, so it is as large as the figure. On the cars' layer it passes through the bones.
RigidBody& AddTarget(SceneObject& set, MeshPtr mesh) {
    SceneObject& target = set.AddChild("Target", {0, 1.1f, -0.24f});
    target.SetLayer(kVehicleLayer);
    AddLook(target, std::move(mesh));
    target.Add<BoxCollider>(Vec3{1.1f, 1.5f, 0.4f});
    target.Add<ManekenSceneDecoration>()._root = set;
    // Nothing holds the target up, so without gravity it stays in front of the figure until
    // something hits it. A car at 50 m/s crosses its 0.4 m in 8 ms, hence the continuous
    // detection.
    return target.Add<RigidBody>().SetMass(5).SetUsesGravity(false).SetContinuousDetection(true);
}

}  // namespace

Template MannequinTemplate(const Color& color) {
    const std::vector<Bone> skeleton = Skeleton(color);
    std::vector<MeshPtr> meshes;
    // Built once here and captured below, so all mannequins of one template share their meshes.
    for (const Bone& bone : skeleton) meshes.push_back(MakeMesh(bone.shape, bone.name));

    return {"Mannequin", [skeleton, meshes, target = TargetMesh()](SceneObject& set) {
                SceneObject& figure = set.AddChild("Figure");
                figure.SetLayer(kDebrisLayer);
                auto& mannequin = figure.Add<Manequen>();
                for (size_t i = 0; i < skeleton.size(); ++i) {
                    mannequin._rigidbodys.emplace_back(AddBone(figure, skeleton[i], meshes[i], mannequin._spine));
                    // Has to follow AddBone: in the first round `_spine` is still empty, which
                    // marks the torso, and from then on it is the body the others connect to.
                    mannequin._spine = mannequin._rigidbodys.front();
                }
                mannequin._renderingPart = mannequin._spine->Object();

                auto& toss = set.Add<Toss>();
                toss.target = AddTarget(set, target);
                toss.stand = set.Add<DamageableObject>();
                toss.bones = mannequin._rigidbodys;
                // The same object that Toss kills, so the figure and the throw depend on one
                // state.
                mannequin._damageableObjects = {toss.stand};
            }};
}

Prop CheeringMannequin(const Color& color) {
    PropBuilder figure;
    figure.Of(Surface::Plain);
    for (const Bone& bone : Skeleton(color)) {
        // Limbs hang down at 0 degrees. Arms turn by 145, which leaves them 35 from upright, and
        // legs by 15. The sign of x swings each outward on its own side; the torso and head, at x
        // = 0, stay straight.
        const float roll = std::string_view{bone.name} == "Arm" ? 145 : bone.joint.x != 0 ? 15 : 0;
        figure.At(bone.joint, {0, 0, Sign(bone.joint.x) * roll}).Add(bone.shape);
    }
    // Back to the origin first, or the mark would land in the space of the last leg. The chest
    // ends at z = -0.15, so the mark sits 1 cm before it.
    AddMark(figure.At({}), {0, 1.47f, -0.16f}, 0.15f);
    return figure.Finish("Figure");
}

ui::SpritePtr MannequinIcon() {
    static const ui::SpritePtr icon = DrawnSprite(192, [] {
        using namespace drawing;
        const Shape mark = Disc({0, 22}, 13);
        // The two slabs touch only at (0, 22), the middle of the disc, so cutting it with them
        // leaves two opposite quarters.
        const Shape quarters = Slab({10, 32}, {20, 20}) | Slab({-10, 12}, {20, 20});
        return std::vector<Layer>{{Slab({0, -38}, {26, 20}, 4), Color::Hex(0x5A6072)},
                                  {Oval({0, 6}, {34, 41}), Color::Hex(0xFF9A1F)},
                                  {mark, kMarkYellow},
                                  {(mark & quarters) | Oval({14, -3}, {5, 7}).Mirrored(), kJoint},
                                  {Stroke({{-9, -21}, {9, -21}}, 4), kJoint}};
    });
    return icon;
}

}  // namespace content
