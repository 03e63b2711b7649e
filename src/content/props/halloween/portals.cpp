/*
 * Builds two kinds of portal out of meshes, masks and game components: one portal with a ghost
 * train, which has a list of spots to open at, and pairs of gates linked to each other. Both share
 * the same picture: a turning whirl, with a box behind it that writes depth alone, so that what
 * draws later inside the box stays unseen. The small builders make the models, AddTrain and
 * AddGate hang the physics and components on them, and the two public functions wire the results
 * into their controllers. Objects are made first and linked afterwards, since the links are
 * references to finished components.
 */
#include "content/props/halloween/portals.h"

#include "content/effects/battle_effects.h"
#include "content/props/halloween/pumpkins.h"
#include "content/sounds/event_sounds.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/event_scenes/effects/scene_looks.h"
#include "game/event_scenes/halloween/player_portal.h"
#include "game/event_scenes/halloween/portal.h"
#include "game/framework/core/endless_rotation.h"
#include "game/services/audio/audio_controller.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;
using namespace game;
using namespace game::Vantor::Halloween;

namespace {

/// It meets nothing but cars, what lies loose on their layer, and the walls.
constexpr int kGhostLayer = 23;
// Both the train's solid box and the mask behind the mouth are measured from this, but the
// carriages are placed by hand: the last one is centred at z = -23 and 7.8 long, so it ends at
// -26.9.
constexpr float kTrainLength = 27;
constexpr Color kSpectre = Color::Hex(0x5CFFC8);

/// A whirl of light that stands upright, and is seen from both sides.
SceneObject& AddVortex(SceneObject& parent, Vec3 centre, float radius, const Color& color) {
    static const MaterialPtr whirl = MakeMaterial({
        .shading = Shading::Unlit,
        .texture = PaintTexture(128, 128,
                                [](const Vec2& at) {
                                    // Moves the origin to the middle of the picture. The angle
                                    // counts three times, for three arms, and must count a whole
                                    // number of times, or a seam would show where atan2 jumps from
                                    // pi to -pi. Adding the distance bends the arms into a spiral.
                                    // Brightness grows outward, from 0.08 in the middle to between
                                    // 0.34 and full at distance 1.
                                    const Vec2 from = 2.f * at - 1.f;
                                    const float arms = std::sin(3 * std::atan2(from.y, from.x) + 11 * Length(from));
                                    return kWhite.Shaded(Clamp01(0.08f + Length(from) * (0.62f + 0.36f * arms)));
                                }),
        .twoSided = true,
    });
    MeshData disc = MeshBuilder{}.Tint(color).At({}, {90, 0, 0}).Ring({}, 0, radius, 24).Data();
    // Lays the picture flat over the disc, which the quarter turn has already stood up in x and y.
    // With a radius of 5.2, x = -5.2 maps to 0 and x = 5.2 to 1.
    for (size_t i = 0; i < disc.positions.size(); ++i) disc.uvs[i] = Vec2{disc.positions[i]} / (2 * radius) + 0.5f;

    SceneObject& vortex = parent.AddChild("Vortex", centre);
    AddMesh(vortex, MakeMesh(std::move(disc), "Vortex"), whirl).castShadows = false;
    vortex.Add<EndlessRotation>().speed = {0, 0, 2.4f};
    PropBuilder rim;
    rim.Of(Surface::Bright, Lerp(color, kWhite, 0.5f)).At({}, {90, 0, 0}).Torus({}, radius, 0.18f, 24, 4);
    AddProp(vortex, rim.Finish("Rim", {.castsShadow = false}));
    return vortex;
}

/// Hides what is drawn after the masks inside a box.
SceneObject& AddMask(SceneObject& parent, Vec3 centre, Vec3 size) {
    // One step ahead of the order that MaskObject uses, so that the box's depth is in place before
    // the masked objects are drawn and tested against it.
    static const MaterialPtr mask =
        MakeMaterial({.blending = Blending::DepthMask, .renderOrder = MaskObject::kRenderOrder - 1});
    SceneObject& object = parent.AddChild("Mask", centre);
    AddMesh(object, MeshBuilder{}.Box({}, size).Build(), mask).castShadows = false;
    return object;
}

// The train

void AddEngine(PropBuilder& train, const Color& iron) {
    train.Of(Surface::Plain, iron)
        .Cylinder({0, 2.5f, -1.4f}, {0, 2.5f, -7.5f}, 1.35f)
        .Box({0, 1.1f, -5.5f}, {3, 0.5f, 9});
    train.Cone({0, 3.6f, -2.6f}, {0, 5.4f, -2.6f}, 0.35f, 0.85f, 8).Sphere({0, 3.8f, -5}, 0.65f, 8);
    train.Box({0, 2.9f, -8.8f}, {3, 3.2f, 2.6f}).Box({0, 4.6f, -8.8f}, {3.4f, 0.25f, 3.2f});
    // One box lights the windows on both sides. It is 3.06 wide against the cab's 3, so it stands
    // out 0.03 on each side and does not flicker against the wall.
    train.Of(Surface::Bright, kSpectre).Box({0, 3.5f, -8.8f}, {3.06f, 1, 1.5f});
    // The seven bars form a plough. The foot of the middle one is at z = 0, which is the train's
    // nose, and the feet of the outermost are at z = -0.75.
    for (int bar = -3; bar <= 3; ++bar) {
        train.Beam({bar * 0.42f, 1.35f, -1.2f}, {bar * 0.48f, 0.15f, -0.25f * std::abs(bar)}, Vec2{0.14f});
    }
    for (const float z : {-3.4f, -5.9f}) train.At({0, 2.5f, z}, {90, 0, 0}).Torus({}, 1.36f, 0.07f, 12, 3).At({});

    // A skull for a smokebox.
    train.Tint(Color::Hex(0xE4FFF4)).Sphere({0, 2.8f, -1.4f}, 1.15f, 10).Box({0, 1.85f, -0.95f}, {1.2f, 0.7f, 0.9f});
    train.Tint(Color::Hex(0xFF2A3C));
    for (const float x : {-0.44f, 0.44f}) train.Sphere({x, 2.85f, -0.5f}, 0.32f, 6);
    train.Tint(iron).Cone({0, 2.2f, -0.4f}, {0, 2.55f, -0.3f}, 0.18f, 0, 3);
    for (const float x : {-0.3f, 0.f, 0.3f}) train.Box({x, 1.75f, -0.5f}, {0.06f, 0.45f, 0.05f});
}

/// Its origin is on the ground under its nose.
Prop Train() {
    constexpr Color kIron = Color::Hex(0x1E6A66);
    PropBuilder train;
    AddEngine(train, kIron);
    for (const float z : {-14.6f, -23.f}) {
        train.Of(Surface::Plain, kIron).BevelledBox({0, 2.6f, z}, {3, 3.4f, 7.8f}, 0.4f);
        train.Of(Surface::Bright, kSpectre);
        for (const float along : {-2.6f, -0.87f, 0.87f, 2.6f}) train.Box({0, 3, z + along}, {3.06f, 1.2f, 1.1f});
    }
    train.Of(Surface::Bright, kSpectre.Shaded(0.7f));
    // One cylinder for each axle makes both its wheels, as its ends reach 0.08 beyond the bodies.
    // Centre height and radius are both 0.8, so the wheels touch the ground.
    for (const float z : {-3.f, -5.f, -7.f, -9.f, -12.f, -17.f, -20.5f, -25.5f}) {
        train.Cylinder({-1.58f, 0.8f, z}, {1.58f, 0.8f, z}, 0.8f, 10);
    }
    // A single box stands for the whole train, from z = 0 back to -27 and from 0.2 to 4.2 above
    // the ground.
    train.Block({0, 2.2f, -kTrainLength / 2}, {3, 4, kTrainLength});
    return train.Finish("GhostTrain", {.castsShadow = false});
}

// Hangs the train on `portal`, but its horn and steam on `effects`, which the caller does not
// switch off with the portal.
PortalTrain& AddTrain(SceneObject& portal, SceneObject& effects) {
    constexpr float kMass = 20'000;
    // Goes through every layer, because the ghost layer has to be told of each one whether it
    // collides. The setting belongs to the physics as a whole, not to this train.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        Physics::SetLayersCollide(kGhostLayer, layer, layer == kVehicleLayer || layer == PortalTrain::kWallLayer);
    }
    SceneObject& object = AddProp(portal, Train());
    object.SetActive(false);
    object.SetLayer(kGhostLayer);
    // Needs the renderer that AddProp has put on the object, so it has to come after that call.
    object.Add<MaskObject>()._mObjects = {object.Get<MeshRenderer>()};
    AddAmbience(object, EventSounds::Get().steam, 1, 25);

    auto& train = object.Add<PortalTrain>();
    // With height and all rotation frozen and gravity off, the body can only slide in the
    // horizontal plane; no hit can tip it, lift it or let it sink.
    train.rg = object.Add<RigidBody>()
                   .SetMass(kMass)
                   .SetDrag(1.6f)
                   .SetUsesGravity(false)
                   .FreezeRotation(kAllAxes)
                   .FreezePosition({.y = true});
    train.speed = kMass * 0.85f;  // About 32 m/s in the end.
    train.Horn = effects.Add<AudioSource>();
    train.Horn->clip = EventSounds::Get().whistle;
    train.Horn->volume = 0.5f;

    ParticleSystem& steam = AddParticles(effects, {.look = ParticleLook::Glow,
                                                   .rate = 28,
                                                   .lifetime = 1.1f,
                                                   .size = 1.3f,
                                                   .growth = 2.6f,
                                                   .speed = 5,
                                                   .color = kSpectre.WithAlpha(0.5f)});
    steam.playOnEnable = false;
    train._particles = {steam};
    // The point sits at the top of the funnel that AddEngine builds, and moves with the train
    // while the steam itself belongs to `effects`.
    train._particlePoints = {object.AddChild("Funnel", {0, 5.4f, -2.6f})};
    return train;
}

// The player's gates

Prop GateFrame(float radius) {
    constexpr int kStones = 11;
    PropBuilder frame;
    frame.Of(Surface::Rock, Color::Hex(0xB4B0CC));
    for (int stone = 0; stone < kStones; ++stone) {
        // Eleven stones, 21.6 degrees apart. The circle's centre is half a radius up, so it meets
        // the ground at 120 degrees, and the last stones at 108 stay just above it.
        const float roll = Lerp(-108, 108, static_cast<float>(stone) / (kStones - 1));
        // The middle stone, number 5, is asked for first; as an odd number it would otherwise get
        // 1.3.
        const float bulk = stone == kStones / 2 ? 2.6f : stone % 2 ? 1.3f : 1.7f;
        // Half the bulk is added to the radius, so the inner faces all lie on the circle however
        // thick the stone is. With a radius of 5.2 the keystone's centre is 6.5 out and its inner
        // face 5.2.
        frame.At(kUp * (radius / 2), {0, 0, roll}).BevelledBox(kUp * (radius + bulk / 2), {2.15f, bulk, bulk}, 0.2f);
    }
    for (const float side : {-1.f, 1.f}) frame.Block({side * (radius + 0.7f), 2.5f, 0}, {1.5f, 5, 1.6f});
    return frame.Finish("Gate");
}

// The stones and the light go into the scenery, while the parts with behaviour hang on an object
// of their own at the same place and yaw.
PlayerPortal& AddGate(SceneObject& parent, const Scenery& scenery, const Place& place, const Color& color) {
    constexpr float kRadius = 5.2f;
    constexpr Vec3 kMaskSize{2 * kRadius, 6, 8};
    scenery.Add(GateFrame(kRadius), place);
    scenery.Add(LightPool(13, color), place);

    SceneObject& object = parent.AddChild("Gate", place.position, Euler(0, place.yaw, 0));
    AddVortex(object, kUp * (kRadius / 2), kRadius, color);
    auto& portal = object.Add<PlayerPortal>();
    // 15 m out along +z, well clear of the trigger behind the whirl and of the masks, which end at
    // z = 8.
    portal.SpawnPoint = object.AddChild("Exit", {0, 0.15f, 15});
    // The two boxes meet at the whirl's plane: the first covers z from 0 to 8, the second from -8
    // to 0. Both start switched off.
    portal._mask1 = AddMask(object, {0, 2, kMaskSize.z / 2}, kMaskSize);
    portal._mask2 = AddMask(object, {0, 2, -kMaskSize.z / 2}, kMaskSize);
    for (const Ref<SceneObject>& mask : {portal._mask1, portal._mask2}) mask->SetActive(false);

    // Behind the whirl, so that most of the car has gone in when it jumps.
    SceneObject& way = object.AddChild("Way", {0, 2, -2.2f});
    way.Add<BoxCollider>(Vec3{2 * kRadius - 3, 4, 1.5f}).SetTrigger(true);
    portal._portalTriggers = {way.Add<PortalTrigger>()};
    return portal;
}

}  // namespace

void AddGhostTrain(Scene& scene, const std::vector<Vec3>& places) {
    constexpr float kRadius = 4.6f;
    SceneObject& root = scene.Add("GhostLine");
    auto& controller = root.Add<PortalController>();
    // The spots are bare objects. However many there are, one portal and one train are built for
    // all of them.
    for (const Vec3& place : places) controller._spawnPoints.emplace_back(root.AddChild("Spot", place));

    SceneObject& object = root.AddChild("Portal");
    object.SetActive(false);
    AddSoundOnEnable(object, EventSounds::Get().warp, 40);
    AddProp(object, LightPool(14, kSpectre));
    SceneObject& mouth = object.AddChild("Mouth");
    AddVortex(mouth, kUp * 3.f, kRadius, kSpectre);
    // Reaches from z = -0.05 to -30.95. It starts just behind the whirl, so as not to cover it,
    // and ends beyond the tail of a train whose nose is at the mouth.
    AddMask(mouth, {0, 3, -kTrainLength / 2 - 2}, {2 * kRadius, 9, kTrainLength + 3.9f});

    auto& portal = object.Add<Portal>();
    portal._portal = mouth;
    // The train is a child of the portal and not of the mouth, so moving, scaling or hiding the
    // mouth leaves it alone.
    portal._train = AddTrain(object, root);
    portal._train->_trainPosition = mouth;
    controller._portal = portal;
}

void AddPlayerPortals(Scene& scene, const Scenery& scenery, const std::vector<GatePair>& pairs) {
    auto& controller = scene.Add("PlayerPortals").Add<PlayerPortalController>();
    for (const GatePair& pair : pairs) {
        PlayerPortal& first = AddGate(controller.Object(), scenery, pair.first, pair.color);
        PlayerPortal& second = AddGate(controller.Object(), scenery, pair.second, pair.color);
        // Linked only now that both gates exist, and in both directions, so that either one leads
        // to the other.
        first._connectedPortal = second;
        second._connectedPortal = first;
        controller._portalTriggers.insert(controller._portalTriggers.end(), {first, second});
    }
    // Added once, outside the loop; inside it, one jump would sound as many times as there are
    // pairs.
    PlayerPortal::OnTeleport.Add(&controller, [] { AudioController::PlaySound(EventSounds::Get().warp->Name()); });
}

}  // namespace content
