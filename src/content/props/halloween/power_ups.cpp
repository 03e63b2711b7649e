/*
 * Builds two power-ups: pumpkins that a car can take in tow, and shields. Each comes in two parts,
 * the pick-ups that lie in the level and the gear they stand for, which is made in advance and
 * left switched off. The chain is built on the player's car through a spawn event, while the
 * shield's bubble is a single object in the scene. AddBall makes both the pumpkin on the ground
 * and the one at the chain's end, so the two look and weigh alike.
 */
#include "content/props/halloween/power_ups.h"

#include "content/effects/battle_effects.h"
#include "content/props/halloween/pumpkins.h"
#include "content/sounds/event_sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/halloween/chain_controller.h"
#include "game/event_scenes/halloween/shield.h"
#include "game/framework/core/endless_rotation.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;
using namespace game;
using namespace game::Vantor::Halloween;

namespace {

constexpr int kLinks = 5;
// Spacing of the chain's bodies. Five links put the ball's joint 3 m behind the hitch, and the
// ball's centre a further 0.75.
constexpr float kLinkLength = 0.6f;
constexpr float kBallRadius = 0.75f;
constexpr Color kGreen = Color::Hex(0x62D83A);
constexpr Color kIron = Color::Hex(0xD0D6E6);
constexpr Color kShieldBlue = Color::Hex(0x4AC8FF);

/// Two rings, from its origin backwards.
Prop Link() {
    PropBuilder link;
    link.Of(Surface::Plain, kIron);
    // The rings sit at a quarter and three quarters of the link, z = -0.15 and -0.45, the second
    // rolled by 90 degrees. The next link's first ring falls at -0.75, so spacing and turn carry
    // on evenly along the chain.
    for (const int ring : {0, 1}) {
        link.At({0, 0, -kLinkLength * (0.25f + ring / 2.f)}, {0, 0, 90.f * ring}, {0.7f, 1, 1.2f})
            .Torus({}, 0.15f, 0.05f, 6, 4);
    }
    return link.Finish("Link");
}

/// A green pumpkin with an iron collar of spikes.
void AddBall(SceneObject& object, Vec3 centre) {
    // Built at the first call and shared by all balls, so nothing in it may depend on `object` or
    // `centre`. The model's radius is 0.81 against the collider's 0.75.
    static const Prop pumpkin = JackOLantern(kBallRadius * 1.08f, kGreen, Color::Hex(0xF4FFB0));
    static const Prop collar = [] {
        PropBuilder iron;
        iron.Of(Surface::Plain, kIron).Torus(kUp * 0.52f, 0.5f, 0.07f, 10, 4);
        // The tip is the foot's position scaled from the ball's centre, so each spike points
        // straight away from that centre.
        for (const Place& spike : Ring(6, 0.5f, 30, 0.5f))
            iron.Cone(spike.position, spike.position * 1.7f, 0.12f, 0, 4);
        return iron.Finish("Collar");
    }();
    AddProp(object, pumpkin, {centre});
    AddProp(object, collar, {centre});
    // The lower friction of the two surfaces counts, so the ball slides with 0.15 at most, however
    // rough the ground is.
    object.Add<SphereCollider>(kBallRadius, centre)
        .SetMaterial({.friction = 0.15f, .frictionMix = PhysicsMaterial::Mix::Minimum});
}

/// The `index`-th body behind the hitch, hanging on `previous`.
RigidBody& AddChainPart(SceneObject& chain, int index, CarController& car, RigidBody& previous) {
    SceneObject& part = chain.AddChild("ChainLink", -kForward * (kLinkLength * index));
    // Tagged as a car, so a swinging link or ball also makes the paying pumpkins hop, as their Hop
    // component looks for this tag.
    part.SetTag(std::string(kCarTag));
    // Keeps the place in the straight chain before physics moves the part.
    part.Add<ChainPart>()._startLocalPosition = part.LocalPosition();
    part.Add<Vantor::MainChain>()._carController = car;
    RigidBody& body = part.Add<RigidBody>().SetMass(18).SetAngularDrag(3).SetDrag(0.1f);
    part.Add<ConfigurableJoint>().Connect({.connectedBody = previous, .axis = kForward});
    return body;
}

// Builds the whole chain on a car that has just spawned. It starts at the trailer hitch, but at
// the height of the ball's radius, so that the ball lies level with the ground under the car.
void AddTowChain(CarController& car) {
    const Construction construction;
    SceneObject& chain =
        car.Object().AddChild("Chain", WithY(car.TrailerConnectorPosition->LocalPosition(), kBallRadius));
    chain.SetActive(false);
    AddSoundOnEnable(chain, EventSounds::Get().rattle);

    const Prop link = Link();
    // Each new part hangs on the body before it; the first hangs on the car itself.
    RigidBody* last = &*car.RB();
    for (int i = 0; i < kLinks; ++i) {
        last = &AddChainPart(chain, i, car, *last);
        AddProp(last->Object(), link);
        // Centred half a link back, with a radius of 0.24. Neighbours are 0.6 apart in the
        // straight chain, so their spheres do not overlap.
        last->Object()
            .Add<SphereCollider>(0.24f, -kForward * kLinkLength / 2.f)
            .SetMaterial({.friction = 0.1f, .frictionMix = PhysicsMaterial::Mix::Minimum});
    }
    // The last body replaces the usual 18 with the mass of the pumpkin in the level, 70.
    last = &AddChainPart(chain, kLinks, car, *last).SetMass(70);
    AddBall(last->Object(), -kForward * kBallRadius);

    // Sits on the car and not under the chain's root, which is switched off at the start.
    auto& controller = car.Object().Add<ChainController>();
    controller._chainRoot = chain;
    controller._lastChainRB = last;
}

/// Faces -z.
Prop ShieldEmblem() {
    const Outline shape{{0, 1.15f}, {0.9f, 0.85f}, {0.85f, -0.15f}, {0, -1.15f}, {-0.85f, -0.15f}, {-0.9f, 0.85f}};
    PropBuilder emblem;
    emblem.Of(Surface::Bright, Color::Hex(0xE6F8FF)).Extrude(shape, 0.1f);
    // The blue inner plate is 78% of the size and, scaled too, 0.234 thick against 0.1, so it
    // stands proud of the pale one, which is left as a rim.
    emblem.Tint(Color::Hex(0x1E8CF0)).At({}, {}, Vec3{0.78f}).Extrude(shape, 0.3f);
    return emblem.Finish("Emblem", {.castsShadow = false});
}

/// A dome of facets, brightest at its foot.
Prop Bubble(float radius) {
    PropBuilder bubble;
    Outline profile;
    // The last pitch brings the profile in to the axis and closes the top, at 0.8 of the radius:
    // 2.08 m for the pick-up's dome.
    for (const float pitch : {0.f, 0.3f, 0.65f, 1.05f, kPi / 2})
        profile.push_back(Vec2{std::cos(pitch), std::sin(pitch) * 0.8f} * radius);
    bubble.Of(Surface::Beam).Lathe(profile, 14, 0);
    bubble.Shade([=](const Vec3& at, const Vec3& normal, const Color&) {
        // A fraction from 0 to 1 made from the normal alone, so a facet has one value all over
        // while its neighbours differ.
        const float facet = Repeat(normal.x * 7 + normal.z * 13, 1);
        // Opacity falls from 0.3 at the foot to 0.04 at a height of 0.4 of the radius; the facet
        // adds up to 0.07.
        return kShieldBlue.WithAlpha(Lerp(0.3f, 0.04f, at.y / radius * 2.5f) + 0.07f * facet);
    });
    return bubble.Finish("Bubble", {.castsShadow = false});
}

}  // namespace

void AddChainPumpkins(Scene& scene, const std::vector<Vec3>& places) {
    auto& list = scene.Add("ChainPumpkins").Add<ChainPumpkinSceneController>();
    for (const Vec3& place : places) {
        SceneObject& body = list.Object().AddChild("ChainPumpkin", place + kUp * kBallRadius);
        body.SetLayer(kVehicleLayer);
        AddBall(body, {});
        AddProp(body, LightPool(4, kGreen), {-kUp * kBallRadius});
        AddParticles(body, {.look = ParticleLook::Glow,
                            .rate = 7,
                            .lifetime = 2,
                            .size = 0.6f,
                            .growth = 0.3f,
                            .speed = 3.5f,
                            .spread = 10,
                            .color = kGreen});
        // It can be pushed about but not rolled, which keeps the pool of light, a child of it,
        // flat beneath it.
        body.Add<RigidBody>().SetMass(70).SetDrag(1.5f).FreezeRotation(kAllAxes);
        auto& pumpkin = body.Add<ChainPumpkinScene>();
        pumpkin._root = body;
        pumpkin._networkView = platform::NetworkView::AddToLevel(body);
        list._chainPumpkins.emplace_back(pumpkin);
    }
    // Added once for the scene. The handler builds a fresh chain for each car that the event
    // reports.
    CarManager::OnPlayerSpawn.Add(&list, AddTowChain);
}

void AddShields(Scene& scene, const std::vector<Vec3>& places) {
    SceneObject& shields = scene.Add("Shields");
    const Prop emblem = ShieldEmblem();
    const Prop dome = Bubble(2.6f);
    const Prop pool = LightPool(6, kShieldBlue);
    for (const Vec3& place : places) {
        SceneObject& pickUp = shields.AddChild("Shield", place);
        pickUp.Add<SphereCollider>(2.6f, kUp).SetTrigger(true);
        // The look is a child apart from the trigger, so that it can be hidden without switching
        // off the object that carries Shield.
        SceneObject& seen = pickUp.AddChild("Look");
        AddProp(seen, emblem, {kUp * 3.4f}).Add<ShieldElement>();
        AddProp(seen, dome).Add<EndlessRotation>().speed = {0, 0.6f, 0};
        AddProp(seen, pool);
        pickUp.Add<Shield>()._root = seen;
    }

    // The component is on the parent and the dome on its child, so switching the dome off leaves
    // the component running. The sound belongs to the dome and goes with its switching on.
    auto& field = shields.AddChild("ShieldField").Add<ShieldField>();
    field._root = AddProp(field.Object(), Bubble(6));
    field._root->SetActive(false);
    AddSoundOnEnable(*field._root, EventSounds::Get().shield);
}

}  // namespace content
