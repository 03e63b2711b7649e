/*
 * Assembles the two pickups as templates that fill an empty root when spawned. Both hang a turning
 * model and a beacon of light under the root, while collider and game component sit on the root
 * itself and so do not turn with the model. The repair kit is a trigger that plays a sound on
 * healing; the gift is a physical body with a sign above it.
 */
#include "content/props/pickups.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/surfaces.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/hud/pointers.h"
#include "game/battle/pickups/gift.h"
#include "game/battle/pickups/heal.h"
#include "game/framework/core/endless_rotation.h"
#include "game/vehicle/hud/car_labels.h"

namespace content {

using namespace engine;

namespace {

/// A shaft of light that fades upward, over a ring on the ground.
void AddBeacon(SceneObject& root, Color color, float radius, float height) {
    MeshBuilder beacon;
    beacon.Lathe({{radius, 0}, {radius * 0.85f, height}}, 14).Ring({0, 0.06f, 0}, radius, radius * 1.2f, 20);
    beacon.Shade([=](const Vec3& place, const Vec3& normal, const Color&) {
        // Tells the two shapes apart by their normals: the flat ring looks up and gets 0.9, the
        // shaft's walls look sideways. The shaft fades from 0.4 at the foot through 0.2 at half
        // height to 0 at the top.
        return color.WithAlpha(normal.y > 0.9f ? 0.9f : 0.4f * (1 - place.y / height));
    });
    AddMesh(root.AddChild("Beacon"), beacon.Build(), SurfaceMaterial(Surface::Beam)).castShadows = false;
}

void AddSpinning(SceneObject& root, Vec3 position, MeshPtr mesh) {
    SceneObject& model = root.AddChild("Model", position);
    AddMesh(model, std::move(mesh), SurfaceMaterial(Surface::Glossy));
    model.Add<game::EndlessRotation>().speed = {0, 1.6f, 0};
}

MeshPtr CaseMesh() {
    MeshBuilder kit;
    kit.Tint(kWhite).BevelledBox({}, {1.5f, 1.1f, 0.55f}, 0.12f);
    // Deeper than the case, 0.6 against 0.55, so the cross stands out 2.5 cm on both faces.
    kit.Tint(Color::Hex(0x19B84A)).Box({}, {0.8f, 0.26f, 0.6f}).Box({}, {0.26f, 0.8f, 0.6f});
    kit.Tint(Color::Hex(0x30343C))
        .Tube({{-0.3f, 0.5f, 0}, {-0.26f, 0.78f, 0}, {0.26f, 0.78f, 0}, {0.3f, 0.5f, 0}}, 0.06f);
    return kit.Build();
}

MeshPtr PresentMesh() {
    MeshBuilder present;
    present.Tint(Color::Hex(0xE8304A))
        .BevelledBox({0, 1, 0}, Vec3{2}, 0.08f)
        .BevelledBox({0, 1.9f, 0}, {2.2f, 0.45f, 2.2f}, 0.08f);
    // Each band is 2.26 long against the lid's 2.2 and ends at 2.16, above the lid's 2.125, so it
    // shows on all sides without fighting the box for the same surface.
    present.Tint(Color::Hex(0xFFD23F))
        .Box({0, 1.08f, 0}, {0.42f, 2.16f, 2.26f})
        .Box({0, 1.08f, 0}, {2.26f, 2.16f, 0.42f});
    for (const float side : {-1.f, 1.f}) present.At({side * 0.42f, 2.48f, 0}, {90, 0, 0}).Torus({}, 0.36f, 0.13f, 10);
    return present.Build();
}

void AddGiftMarker(SceneObject& root) {
    SceneObject& stand = root.AddChild("Marker");
    stand.Add<game::CarTag>().growth = 0;
    const Node canvas = AddWorldCanvas(stand, "Canvas", {2, 2}, 1);
    // Clears the bow, whose loops end at 2.48 + 0.36 + 0.13 = 2.97.
    canvas.Object().SetLocalPosition({0, 4.5f, 0});
    canvas.Object().Get<ui::Canvas>()->seenThroughWalls = true;
    AddPicture(canvas, "Sign", SpriteOf(Icon::Gift)).Fill().Accent();
    auto& size = stand.Add<game::UIAngularSize>();
    size._canvas = canvas;
    size._maxSize = 14;
}

}  // namespace

Template RepairKitTemplate() {
    return {"RepairKit", [mesh = CaseMesh()](SceneObject& root) {
                // Reaches from 1 m below the ground to 3 m above it.
                root.Add<SphereCollider>(2.f, kUp).SetTrigger(true);
                AddSpinning(root, {0, 1.3f, 0}, mesh);
                AddBeacon(root, Color::Hex(0x38F070), 1.5f, 7);
                auto& heal = root.Add<game::Heal>();
                heal._isTrigger = true;
                // Capturing the root by reference works because the callback is held by a
                // component of that same root. The position is read when the healing happens, not
                // when the kit is spawned.
                heal.OnHeal.Add([&root] { Audio::PlayAt(GameSounds::Get().repair, root.Position()); });
            }};
}

Template GiftTemplate() {
    return {"Gift", [](SceneObject& root) {
                // Frozen rotation keeps the gift and its beacon upright however it lands or is
                // pushed.
                root.Add<RigidBody>().SetMass(20).SetDrag(0.05f).FreezeRotation(kAllAxes).SetContinuousDetection(true);
                // The lid's corners sweep a circle of radius 1.1 * 1.41 = 1.56 as the model turns,
                // which stays within the box's half width of 1.7. The box starts at height 0, so
                // the origin rests on the ground.
                root.Add<BoxCollider>(Vec3{3.4f, 2.4f, 3.4f}, Vec3{0, 1.2f, 0});
                AddSpinning(root, {}, PresentMesh());
                AddBeacon(root, Color::Hex(0xFFC83C), 2.1f, 30);
                AddGiftMarker(root);
                root.Add<game::Gift>();
            }};
}

}  // namespace content
