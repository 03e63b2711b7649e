/*
 * Builds the jack-o'-lanterns, the paying pumpkins with their spawner and arrow, and the effects
 * for the object pool. The pumpkin mesh is modelled at radius 1 and scaled at the end, so the
 * sizes in the lobe and carving helpers are fractions of the radius. AddPumpkins gives the spawner
 * its spots, its template and its arrow before asking it to spawn. A template's lambda fills an
 * empty root each time one is made, from models and colours captured beforehand. On a pumpkin the
 * body rolls, while the light, sparks and label hang on the root beside it.
 */
#include "content/props/halloween/pumpkins.h"

#include "content/effects/battle_effects.h"
#include "content/screens/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/visibility_watch.h"
#include "game/battle/effects/small_effects.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;
using namespace game;
using namespace game::Vantor::Halloween;
using enum ParticleLook;

namespace {

constexpr float kRadius = 1.5f;
constexpr float kSquat = 0.86f;  ///< A pumpkin's height over its width.
constexpr Color kRind = Color::Hex(0xFF7A14);
constexpr Color kCandle = Color::Hex(0xFFF07A);

/// Makes a pumpkin spring ahead of whatever hits it, so that a car can dribble it. Left to itself it would cling to the
/// bumper, where only the first hit counts.
class Hop : public Component {
    void OnContactBegin(const Contact& contact) override { OnContactStay(contact); }

    // Replaces the pumpkin's velocity with one ahead of the car. Only tagged objects with a body
    // count, and only from 1.5 m/s along the ground. The cooldown is asked last, so a touch that
    // is too slow does not use it up.
    void OnContactStay(const Contact& contact) override {
        constexpr float kLead = 6, kLift = 3, kLeastPush = 1.5f;  // m/s
        if (!contact.otherBody || !contact.otherObject->HasTag(kCarTag)) return;
        const Vec3 push = WithY(contact.otherBody->Velocity(), 0);
        if (Length(push) < kLeastPush || !_rest.Take(0.25f)) return;
        // Three parts of the car's heading to one of the contact's normal: a normal square to the
        // heading turns the pumpkin about 18 degrees aside. As the heading outweighs the normal,
        // the sum cannot be zero, even when they are opposed.
        const Vec3 away = Normalized(3.f * Normalized(push) + WithY(contact.points.at(0).normal, 0));
        // A car at 10 m/s sends it off at 18, with 3 upward, so it gets clear of the bumper.
        Object().Get<RigidBody>()->SetVelocity(away * (Length(push) * 1.2f + kLead) + kUp * kLift);
    }

    Cooldown _rest;
};

/// Turns the arrow's flat face to the camera, and its point along its heading as the camera sees that heading: up the
/// screen for ahead, down it for behind. Seen edge on, tipped up for good, a pointer back at the camera seemed to
/// point ahead.
class FaceTheEye : public Component {
    void OnLateFrame() override {
        const Ref<Camera> eye = Camera::Main();
        if (!eye) return;
        SceneObject& model = Object();
        const Vec3 face = Normalized(eye->Object().Position() - model.Position());
        // Taken from the parent, because this component overwrites the model's own rotation every
        // frame.
        const Vec3 heading = model.Parent()->Forward();
        // Drops the part of the heading that runs along the line of sight. With the eye behind and
        // 45 degrees above, a heading of (0, 0, 1) becomes (0, 0.5, 0.5), which is straight up the
        // screen.
        const Vec3 seen = heading - face * Dot(heading, face);
        if (LengthSquared(seen) < 1e-4f) return;  // Straight at the eye; the camera looks down on it, so seldom.
        // The model's forward is the point and its up is the flat side, which matches the arrow
        // that AddArrow flattens in y.
        model.SetRotation(LookRotation(Normalized(seen), face));
    }
};

/// Of a pumpkin of radius 1, in the round.
void AddLobes(MeshBuilder& mesh, const Color& rind) {
    constexpr int kLobes = 9, kStepsPerLobe = 3, kRings = 7;
    std::vector<Path> rings;
    for (int ring = 0; ring <= kRings; ++ring) {
        // Stops short of a quarter turn, 1.57, so the end rings keep a small radius of about 0.07
        // instead of shrinking to a point.
        const float pitch = Lerp(-1.5f, 1.5f, static_cast<float>(ring) / kRings);
        // Pulls the end rings inward: the top one lies at 0.73, below the 0.75 of the ring before
        // it, which leaves a hollow for the stalk.
        const float dimple = ring == 0 || ring == kRings ? 0.85f : 1;
        Path& points = rings.emplace_back();
        for (int step = 0; step < kLobes * kStepsPerLobe; ++step) {
            // Every third point is drawn in by a tenth, which makes nine grooves between the
            // lobes.
            const float groove = step % kStepsPerLobe == 0 ? 0.9f : 1;
            points.push_back(Polar(360.f * step / (kLobes * kStepsPerLobe), std::cos(pitch) * groove,
                                   std::sin(pitch) * kSquat * dimple));
        }
    }
    mesh.Loft(rings, {.crease = 80}).Shade([&](const Vec3& at, const Vec3&, const Color&) {
        // Undoing the squash gives 1 on a full lobe and 0.9 in a groove at the equator, so the
        // grooves are shaded down to 0.55. Toward the poles a groove's value nears 1 and its
        // shadow fades.
        const float fullness = Length(Vec3{at.x, at.y / kSquat, at.z});
        return rind.Shaded(Lerp(0.55f, 1, InverseLerp(0.9f, 0.98f, fullness)));
    });
}

/// A cut-out that is bent round the -z side of that pumpkin.
void AddCarving(MeshBuilder& mesh, const Outline& corners) {
    // Puts a point of the flat drawing on the sphere and lifts it 3.5% off the rind, so that it is
    // not buried. Points must lie within the unit circle, or the root is of a negative number.
    // Callers give the corners clockwise, with x to the right and y up; the triangle's front
    // depends on that order.
    const auto onRind = [](Vec2 at) { return Vec3{at.x, at.y * kSquat, -std::sqrt(1 - glm::dot(at, at))} * 1.035f; };
    mesh.Triangle(onRind(corners[0]), onRind(corners[1]), onRind(corners[2]));
}

void AddFace(MeshBuilder& mesh) {
    AddCarving(mesh, {{-0.56f, 0.48f}, {-0.12f, 0.18f}, {-0.48f, 0.1f}});
    AddCarving(mesh, {{0.12f, 0.18f}, {0.56f, 0.48f}, {0.48f, 0.1f}});
    AddCarving(mesh, {{0, 0.1f}, {0.09f, -0.06f}, {-0.09f, -0.06f}});
    constexpr int kTeeth = 8;
    // `open` is 0 at the corners of the mouth and 1 in the middle, where the lips are at -0.22 and
    // -0.52. Odd points drop both lips by 0.11, which gives the zigzag. The tooth count must be
    // even, so that both corners fall on even points and close at -0.08.
    const auto lip = [](int tooth, bool lower) {
        const float x = Lerp(-0.66f, 0.66f, static_cast<float>(tooth) / kTeeth);
        const float open = 1 - Square(x / 0.66f);
        return Vec2{x, -0.08f - open * (lower ? 0.5f : 0.14f) - (tooth % 2 ? 0.11f : 0) + (lower ? 0.06f * open : 0)};
    };
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        AddCarving(mesh, {lip(tooth, false), lip(tooth + 1, false), lip(tooth + 1, true)});
        AddCarving(mesh, {lip(tooth, false), lip(tooth + 1, true), lip(tooth, true)});
    }
}

/// Sparks, a pool of light and the count of lives, none of which roll.
ParticleSystem& AddShine(SceneObject& root, Pumpkin& pumpkin, const Prop& pool) {
    ParticleSystem& shine = AddParticles(root,
                                         {.look = Glow,
                                          .rate = 5,
                                          .lifetime = 1.6f,
                                          .size = 0.35f,
                                          .speed = 2.2f,
                                          .area = Vec3{1},
                                          .color = Color::Hex(0xFFC04A)},
                                         kUp * kRadius);
    // Does not start by itself; the system is handed to PumpkinView.
    shine.playOnEnable = false;
    AddProp(shine.Object(), pool, {-kUp * (kRadius - 0.2f)});
    // A child of the sparks, like the pool, so all three move as one. The label ends up 3.8 m
    // above the root.
    SceneObject& tag = shine.Object().AddChild("Lives", kUp * (kRadius + 0.8f));
    tag.Add<CarTag>().growth = 0.2f;
    pumpkin._lifesTxt = AddHeading(AddWorldCanvas(tag, "Canvas", {200, 90}, 0.011f), "Count", "", 76).Outlined();
    return shine;
}

// The model and the pool of light are built once, when the template is made, and each pumpkin
// spawned from it reuses them.
Template PumpkinTemplate() {
    return {"Pumpkin",
            [model = JackOLantern(kRadius, kRind, kCandle, 3), pool = LightPool(4, kRind)](SceneObject& root) {
                SceneObject& body = AddProp(root, model, {kUp * kRadius * 0.9f});
                body.SetLayer(kVehicleLayer);  // So the camera does not dodge it.
                // The body's centre is 1.35 above the root, the same as this radius, so a new
                // pumpkin just touches the ground.
                body.Add<SphereCollider>(kRadius * 0.9f);
                body.Add<Hop>();
                body.Add<RigidBody>().SetMass(110).SetDrag(1.1f).SetAngularDrag(1.5f);
                auto& pumpkin = body.Add<Pumpkin>();
                pumpkin._networkView = platform::NetworkView::AddToLevel(body);
                pumpkin._networkRigidbodyView = body.Add<platform::StreamedBody>();
                body.Add<VisibilityWatch>();
                // Comes after Pumpkin has been added, as AddShine writes the text for the lives
                // into it.
                body.Add<PumpkinView>()._shine = AddShine(root, pumpkin, pool);
            }};
}

// The colour is captured by value, so the template may outlive the argument. Negative gravity
// makes the sparks rise, and the 1.6 s of the whole outlasts their 1.4.
Template SoulTemplate(const Color& color) {
    return {"Souls", [=](SceneObject& root) {
                root.Add<Explosion>()._lifetime = 1.6f;
                AddParticles(root, {.look = Glow,
                                    .burst = 12,
                                    .lifetime = 1.4f,
                                    .size = 1.1f,
                                    .growth = 0.3f,
                                    .speed = 9,
                                    .spread = 70,
                                    .gravity = -7,
                                    .drag = 2.5f,
                                    .color = color});
            }};
}

// A flash of one large particle, then sparks, both in the given colour; the shards keep the
// pumpkin's rind whatever that colour is. The whole lasts 2 s, longer than the shards' 1.8.
Template BurstTemplate(const Color& color) {
    return {"Burst", [=](SceneObject& root) {
                root.Add<Explosion>()._lifetime = 2;
                AddParticles(
                    root,
                    {.look = Glow, .burst = 1, .lifetime = 0.3f, .size = 6, .growth = 1.7f, .speed = 0, .color = color},
                    kUp);
                AddParticles(root, {.look = Spark,
                                    .burst = 50,
                                    .lifetime = 1.3f,
                                    .size = 0.14f,
                                    .speed = 19,
                                    .spread = 80,
                                    .gravity = 8,
                                    .color = color});
                AddParticles(root,
                             {.look = Shard,
                              .burst = 40,
                              .lifetime = 1.8f,
                              .size = 0.7f,
                              .speed = 13,
                              .variation = 0.6f,
                              .spread = 65,
                              .gravity = 12,
                              .color = kRind.Shaded(1.5f)},
                             kUp);
            }};
}

ArrowPointer& AddArrow(Scene& scene, PumpkinSpawn& pumpkins) {
    PropBuilder model;
    model.Of(Surface::Bright).At({}, {}, {1, 0.45f, 1});
    model.Cone({}, kForward * 0.9f, 0.62f, 0, 4).Cylinder(-kForward * 0.9f, {}, 0.25f, 4);
    // Paints light and shade in by direction: a face that looks up gets a share of 1.05 and one
    // that looks down 0.05, so the shape can be read from the colours alone.
    model.Shade([](const Vec3&, const Vec3& normal, const Color&) {
        return Lerp(Color::Hex(0x3E9A18), Color::Hex(0xD2FF5A), 0.55f + normal.y * 0.5f + normal.x * 0.3f);
    });
    SceneObject& object = scene.Add("Arrow");
    // FaceTheEye goes on the child, which leaves the rotation of the arrow object free to hold the
    // true heading.
    AddProp(object, model.Finish("Model", {.castsShadow = false}), {kUp * 2.75f, 0, 0.8f}).Add<FaceTheEye>();
    // It also keeps the dark car in sight.
    auto& lamp = object.AddChild("Lamp", kUp * 5.f).Add<Light>();
    lamp.color = Color::Hex(0xFFE0B0);
    lamp.range = 17;
    lamp.intensity = 0.9f;

    auto& timer = object.Add<Tools::Timer>();
    timer._diffMinutes = 0;
    timer._diffSec = 1;
    timer._saveToPP = false;
    auto& arrow = object.Add<ArrowPointer>();
    arrow._timer = timer;
    arrow._pumpkinSpawn = pumpkins;
    arrow.offset = kForward * 0.4f;
    return arrow;
}

}  // namespace

Prop JackOLantern(float radius, const Color& rind, const Color& candle, int faces) {
    MeshBuilder unit;
    AddLobes(unit, rind);
    // The stalk starts at 0.7, just under the top ring at 0.73, so no gap shows at its foot.
    unit.Tint(Color::Hex(0x4E7A2A)).Tube({{0, 0.7f, 0}, {0.03f, 0.98f, 0}, {0.2f, 1.14f, 0}}, 0.1f, 5);
    // Faces go into the second slot, so the order of the materials below has to stay rind first,
    // carvings second.
    unit.Slot(1).Tint(candle);
    // Spreads the faces evenly: three of them stand at 0, 120 and 240 degrees.
    for (int face = 0; face < faces; ++face) AddFace(unit.At({}, {0, 360.f * face / faces, 0}));

    static const MaterialPtr candlelit = MakeMaterial({.emission = kWhite.Shaded(0.5f)});
    return {.name = "JackOLantern",
            .mesh = MeshBuilder{}.At({}, {}, Vec3{radius}).Add(unit.Data()).Build(),
            .materials = {candlelit, SurfaceMaterial(Surface::Bright)}};
}

Prop LightPool(float radius, const Color& color) {
    PropBuilder pool;
    // Two rings instead of one give a row of points halfway out, where the falloff below can bend.
    // They lie 0.06 up, so as not to flicker against the ground.
    pool.Of(Surface::Beam).Ring(kUp * 0.06f, 0, radius / 2, 14).Ring(kUp * 0.06f, radius / 2, radius, 14);
    pool.Shade([&](const Vec3& at, const Vec3&, const Color&) {
        // Opacity is 0.6 in the middle, 0.15 halfway out and 0 at the edge, so the patch has no
        // visible border.
        return color.WithAlpha(0.6f * Square(1 - Length(WithY(at, 0)) / radius));
    });
    return pool.Finish("LightPool", {.castsShadow = false});
}

PumpkinSpawn& AddPumpkins(Scene& scene, const std::vector<Vec3>& places) {
    auto& pumpkins = scene.Add("Pumpkins").Add<PumpkinSpawn>();
    for (const Vec3& place : places) pumpkins._spawnPoints.emplace_back(pumpkins.Object().AddChild("Spot", place));
    pumpkins._pumkinPrefab = PumpkinTemplate();
    pumpkins._arrowPointer = AddArrow(scene, pumpkins);
    // Spawning is done by hand on the next line, once spots, template and arrow are set, so the
    // start of the scene must not do it again.
    pumpkins._spawnOnStart = false;
    pumpkins.Spawn();
    return pumpkins;
}

// The effects are asked for by these names, so a name can change only together with the code that
// asks for it.
std::vector<ObjectPool::Pool> PumpkinEffectPools() {
    return {{"SoulExplosionCrimson", SoulTemplate(Color::Hex(0xFF2E55)), 1},
            {"SoulExplosionGreen", SoulTemplate(Color::Hex(0x5CFF6A)), 1},
            {"SoulExplosionOrange", SoulTemplate(Color::Hex(0xFF9A2E)), 1},
            {"SoulExplosionPurple", SoulTemplate(Color::Hex(0xB55CFF)), 1},
            {"GrenadeExplosionBlue", BurstTemplate(Color::Hex(0x4AB8FF)), 1},
            {"GrenadeExplosionFire", BurstTemplate(Color::Hex(0xFF8A24)), 1},
            {"GrenadeExplosionGreen", BurstTemplate(Color::Hex(0x7CFF4A)), 1},
            {"GrenadeExplosionPink", BurstTemplate(Color::Hex(0xFF5CC8)), 1}};
}

}  // namespace content
