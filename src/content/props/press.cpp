#include "content/props/press.h"

#include "content/effects/battle_effects.h"
#include "content/props/prop.h"
#include "content/sounds/event_sounds.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/vehicle/damage/hazards.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHeadHeight = 3.4f;
constexpr float kCylinderHeight = 7;
constexpr Color kIron = Color::Hex(0x4A4F5C);

/// The bang and the dust, each time the head comes down.
class Blow : public Component {
public:
    float bottom = 0;
    Ref<ParticleSystem> dust;

private:
    void OnFrame() override {
        const bool isDown = Object().LocalPosition().y < bottom + 0.5f;
        if (std::exchange(_wasDown, isDown) || !isDown) return;
        Audio::PlayAt(EventSounds::Get().slam, Object().Position());
        dust->Play();
    }

    bool _wasDown = false;
};

/// A shadow straight under the head that gathers and darkens as the head comes down, so that a driver who cannot see
/// the head above the camera sees where it will land, and when. It lies on whatever is under the head, cars apart.
class FallingShadow : public Component {
public:
    Ref<RigidBody> head;
    float lowest = 0;  ///< Of the head's face, in the parent's space.
    float highest = 0;
    float floor = 0;  ///< See `PressSettings::shadowFloor`.
    float width = 0;

private:
    void OnCreate() override { _blob = Object().Get<BlobShadow>(); }

    void OnLateFrame() override {
        const SceneObject& parent = *Object().Parent();
        const Vec3 face = head->Object().Position();
        const float lowered = 1 - InverseLerp(lowest, highest, parent.PointToLocal(face).y);
        const auto hit = Physics::CastRay(
            face, -kUp, highest + 20,
            {.layers = LayerMask::AllBut({game::kVehicleLayer, kIgnoreRaycastLayer}), .ignoredBody = head});
        const float ground = std::max(hit ? parent.PointToLocal(hit->point).y : floor, floor);
        // Twice the blob's usual strength: at the bottom of the stroke it is all but black.
        _blob->opacity = std::isfinite(ground) ? Lerp(1.2f, 2.2f, lowered) : 0;
        if (_blob->opacity == 0) return;
        Object().SetLocalPose(WithY(parent.PointToLocal(face), ground), kNoRotation);
        _blob->size = Vec2(width * Lerp(0.75f, 1.05f, lowered));
    }

    Ref<BlobShadow> _blob;
};

/// Its origin is the middle of its face.
Prop Head(const PressSettings& settings) {
    const float width = settings.width;
    PropBuilder head;
    head.Of(Surface::Metal, kIron).Box({0, 0.35f, 0}, {width - 0.3f, 0.7f, width - 0.3f});
    head.Of(Surface::Hazard).Box({0, 1.3f, 0}, {width, 1.2f, width});
    head.Of(Surface::Metal, settings.color).BevelledBox({0, 2.6f, 0}, {width - 0.2f, 1.6f, width - 0.2f}, 0.4f);
    head.Of(Surface::Plain, kIron).Cone({0, kHeadHeight, 0}, {0, kHeadHeight + 1.2f, 0}, width * 0.36f, width * 0.2f);
    head.Of(Surface::Glossy, Color::Hex(0xC9D0DA));
    head.Cylinder({0, kHeadHeight, 0}, {0, kHeadHeight + settings.lift + 2, 0}, width * 0.14f);
    for (const Place& corner : Ring(4, width * 0.56f, 45, kHeadHeight + 0.2f)) {
        head.Of(Surface::Bright, Color::Hex(0xFF3B26)).Sphere(corner.position, 0.4f, 6);
    }
    head.Block({0, kHeadHeight / 2 + 0.15f, 0}, {width, kHeadHeight - 0.3f, width});
    return head.Finish("PressMoving");
}

Prop Cylinder(const PressSettings& settings) {
    const float top = PressHeight(settings);
    const float radius = settings.width * 0.26f;
    PropBuilder cylinder;
    cylinder.Of(Surface::Metal, settings.color).Cylinder({0, top - kCylinderHeight, 0}, {0, top, 0}, radius);
    cylinder.Of(Surface::Plain, kIron);
    for (const float y : {top - kCylinderHeight, top - 0.8f})
        cylinder.Cylinder({0, y, 0}, {0, y + 0.9f, 0}, radius * 1.2f);
    return cylinder.Finish("Cylinder");
}

}  // namespace

float PressHeight(const PressSettings& settings) { return settings.lift + kHeadHeight + 1.5f + kCylinderHeight; }

game::PressNonStatic& AddPress(SceneObject& parent, const PressSettings& settings) {
    AddProp(parent, Cylinder(settings));
    SceneObject& head = AddProp(parent, Head(settings), {kUp * settings.lift});
    head.Add<RigidBody>().SetKinematic(true);

    // Narrower than the head, so that a car which only runs into its side lives.
    SceneObject& face = head.AddChild("Face");
    face.Add<BoxCollider>(Vec3{settings.width - 1, 0.6f, settings.width - 1}, kUp * 0.3f);
    face.Add<game::CarKillerTrigger>();

    auto& blow = head.Add<Blow>();
    blow.bottom = settings.gap;
    blow.dust = AddParticles(parent, {.look = ParticleLook::Spark,
                                      .burst = 70,
                                      .lifetime = 0.9f,
                                      .size = 0.12f,
                                      .speed = 20,
                                      .variation = 0.6f,
                                      .spread = 88,
                                      .area = {settings.width / 2, 0, settings.width / 2},
                                      .gravity = 14,
                                      .color = Color::Hex(0xFFC060)});
    blow.dust->playOnEnable = false;

    SceneObject& under = parent.AddChild("PressShadow");
    under.Add<BlobShadow>();
    auto& shadow = under.Add<FallingShadow>();
    shadow.head = head.Get<RigidBody>();
    shadow.lowest = settings.gap;
    shadow.highest = settings.lift;
    shadow.floor = settings.shadowFloor;
    shadow.width = settings.width;

    auto& press = head.Add<game::PressNonStatic>();
    press.StartPosition = kUp * settings.lift;
    press.EndPosition = kUp * settings.gap;
    press.Speed = settings.speed;
    press.UseRBMovePosition = true;
    return press;
}

}  // namespace content
