/*
 * Small helpers that hang objects under a parent: a rig is an empty child, a zone is a rig with a
 * trigger box, and a hint is a zone with a text above it.
 */
#include "content/props/stunts/zones.h"

#include "engine/physics/collider.h"
#include "game/event_scenes/effects/motions.h"
#include "game/vehicle/hud/car_labels.h"

namespace content {

using namespace engine;

SceneObject& AddRig(SceneObject& parent, std::string name, const Place& place) {
    // Only position and yaw are used; the scale of a place is dropped.
    return parent.AddChild(std::move(name), place.position, Euler(0, place.yaw, 0));
}

SceneObject& AddZone(SceneObject& parent, std::string name, const Place& centre, const Vec3& size) {
    SceneObject& zone = AddRig(parent, std::move(name), centre);
    zone.Add<BoxCollider>(size).SetTrigger(true);
    return zone;
}

void AddHint(SceneObject& parent, const Vec3& place, const std::string& key) {
    // The zone reaches from 0.5 to 3.5 m above `place`. The text hangs at 3.8 m, and at 0.01 m to
    // the unit its canvas is 12 m by 2.6.
    SceneObject& zone = AddZone(parent, "Hint", {place + kUp * 2.f}, {12, 3, 12});
    SceneObject& billboard = zone.AddChild("Billboard", kUp * 1.8f);
    billboard.Add<game::Missiles::FaceCamera>();
    const Node canvas = AddWorldCanvas(billboard, "Face", {1200, 260}, 0.01f);
    auto& hint = zone.Add<game::DisappearingText>();
    hint.Text = AddHeading(canvas, "Words", Localized(key), 96).Fill().Wrapped().Outlined();
    hint.DisappearTime = 0.7f;
}

SceneObject& AddPointer(SceneObject& parent, const Vec3& place, const Color& color) {
    PropBuilder arrow;
    // The tip is at the origin and the shaft ends 2 m above, so the pulse, which scales about the
    // origin, leaves the tip where it is.
    arrow.Of(Surface::Bright, color).Lathe({{0, 0}, {0.8f, 1.1f}}, 8);
    arrow.Tint(color.Shaded(0.8f)).Lathe({{0.8f, 1.1f}, {0.35f, 1.1f}, {0.35f, 2}, {0, 2}}, 8);
    SceneObject& pointer = AddProp(parent, arrow.Finish("Pointer", {.castsShadow = false}), {place});
    auto& pulse = pointer.Add<game::Pulsing>();
    pulse._targetScale = Vec3{1.3f};
    pulse._delay = 0.3f;
    return pointer;
}

}  // namespace content
