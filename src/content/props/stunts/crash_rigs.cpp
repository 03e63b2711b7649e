/*
 * Builds machines that wreck cars, each split into a fixed part and a moving one. The frames go
 * straight into the scenery, while what moves goes under scenery.Loose() with a joint, a kinematic
 * body or a spinning component to drive it. Both parts use the same Place, so their measures have
 * to agree: a change to a frame usually means a change to what moves in it.
 */
#include "content/props/stunts/crash_rigs.h"

#include "content/props/stunts/zones.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/event_scenes/block_crash/press.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/effects/moving_props.h"
#include "game/event_scenes/props/soft_surfaces.h"
#include "game/vehicle/damage/hazards.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kFrame = Color::Hex(0xF2B21D);
constexpr Color kIron = Color::Hex(0x454C5C);
constexpr Color kAlarm = Color::Hex(0xE0402F);
constexpr Color kHydraulic = Color::Hex(0x2F7FD0);

constexpr float kPivotHeight = 12.2f;
constexpr float kHammerLength = 10.5f;

/// Makes up for what a pendulum loses, with a push each time it passes the bottom too slowly.
class Escapement : public Component {
    void OnPhysicsStep() override {
        constexpr float kFullSwing = 1;  // rad/s at the bottom.
        RigidBody& body = *Object().Get<RigidBody>();
        const Vec3 pin = Object().Forward();
        // The signed speed about the hinge, whose axis is the hammer's own forward, so the push
        // below goes the way it already swings.
        const float swing = Dot(body.AngularVelocity(), pin);
        // With gravity at 9.81 and all the weight in the head, 1 rad/s at the bottom of a 10.5 m
        // arm carries it up to about 62 degrees. A wider swing gets no push until it has faded to
        // that.
        if (Angle(Object().Up(), kUp) < 15 && std::abs(swing) < kFullSwing)
            body.AddTorque(pin * Sign(swing) * body.Mass() * 40.f);
    }
};

Prop HammerFrame() {
    PropBuilder frame;
    for (const float z : {-2.6f, 2.6f}) {
        frame.Of(Surface::Plain, kFrame).Beam({9, 0, z}, {9, kPivotHeight - 3, z}, {0.8f, 0.8f});
        frame.Beam({9, kPivotHeight - 3.2f, z}, {6, kPivotHeight, z}, {0.8f, 0.8f});
        frame.Box({3.1f, kPivotHeight, z}, {6.2f, 0.9f, 0.8f});
        frame.Of(Surface::Hazard).Box({9, 0, z}, {1.3f, 3, 1.3f});
        // Given for both sides by hand, outside what is drawn for +x and mirrored below. They
        // leave 16.8 m free between them.
        for (const float x : {-9.f, 9.f}) frame.Block({x, 4, z}, {1.2f, 8, 1.2f});
    }
    frame.MirrorX();
    // Added after MirrorX, since the axle already spans the middle.
    frame.Of(Surface::Plain, kIron).Cylinder({0, kPivotHeight, -3.3f}, {0, kPivotHeight, 3.3f}, 0.6f);
    return frame.Finish("HammerFrame");
}

/// It hangs from its origin.
Prop Hammer() {
    // The pivot is at 12.2, so the head's middle passes 1.7 m above the ground and its solid box
    // 0.5 m. A longer arm needs a higher pivot.
    constexpr Vec3 kHead{0, -kHammerLength, 0};
    PropBuilder hammer;
    hammer.Of(Surface::Plain, kIron).Cylinder({}, kHead, 0.28f, 6).Box({}, {1.5f, 1.5f, 1.2f});
    hammer.Of(Surface::Glossy, kAlarm).Cylinder(kHead - kRight * 1.5f, kHead + kRight * 1.5f, 1.25f);
    hammer.Of(Surface::Plain, tint::kSteel);
    for (const float side : {-1.f, 1.f})
        hammer.Cone(kHead + kRight * side * 1.5f, kHead + kRight * side * 2.1f, 1.4f, 1.2f);
    return hammer.Block(kHead, {4.2f, 2.4f, 2.4f}).Finish("Hammer", {.mass = 6000});
}

Prop Roller() {
    PropBuilder roller;
    roller.Of(Surface::Plain, kIron).Cylinder({-4, 0, 0}, {4, 0, 0}, 0.6f, 8).Tint(Color::Hex(0xD8DEE8));
    for (int tooth = 0; tooth < 45; ++tooth) {
        // Nine rings of five teeth; the whole-number division picks the ring. Tooth 7 is in ring
        // 1, at x = -2.7, and each ring is turned 25 degrees from the last so that the teeth don't
        // line up.
        const Vec3 root{-3.6f + 0.9f * (tooth / 5), 0, 0};
        roller.Cone(root, root + AngleAxis(72.f * tooth + 25.f * (tooth / 5), kRight) * kUp * 1.15f, 0.55f, 0, 4);
    }
    return roller.Finish("Roller");
}

/// Quartered in black and yellow, facing -z.
void PaintTarget(PropBuilder& wall, const Vec3& centre, float radius) {
    for (int slice = 0; slice < 16; ++slice) {
        const auto rim = [&](int at) { return centre + AngleAxis(-22.5f * at, kForward) * kUp * radius; };
        // Four slices of 22.5 degrees make a quarter: 0 to 3 are dark, 4 to 7 yellow, and so on.
        wall.Of(Surface::Marking, slice / 4 % 2 ? kFrame : Color::Hex(0x22242A));
        wall.Triangle(centre, rim(slice), rim(slice + 1));
    }
}

}  // namespace

void AddHammer(const Scenery& scenery, const Place& place, float startAngle) {
    scenery.Add(HammerFrame(), place);
    SceneObject& hammer = AddProp(scenery.Loose(), Hammer(), {place.Point(kUp * kPivotHeight), place.yaw});
    hammer.Rotate({0, 0, startAngle});
    // Without drag the swing fades only through the joint and what it hits, which leaves
    // Escapement little to make up.
    hammer.Get<RigidBody>()->SetDrag(0).SetAngularDrag(0);
    hammer.Add<HingeJoint>().Connect({.axis = kForward});
    hammer.Add<Escapement>();
}

void AddSweeper(const Scenery& scenery, const Place& place, float reach, float speed) {
    PropBuilder boom;
    boom.Of(Surface::Hazard).SolidBox({0, 0.8f, 0}, {reach * 2, 0.9f, 0.7f});
    boom.Of(Surface::Glossy, kAlarm).Lathe({{1.2f, 0}, {1.2f, 1.6f}, {0.5f, 2.4f}, {0, 2.4f}}, 10);
    for (const float side : {-1.f, 1.f}) boom.Sphere({side * reach, 0.8f, 0}, 0.7f, 8);
    SceneObject& sweeper = AddProp(scenery.Loose(), boom.Finish("Sweeper", {.mass = 1500}), place);
    // The limit on the torque lets a heavy enough obstacle hold the boom back: with a reach of 6
    // m, 60,000 N m is 10,000 N at the tip.
    sweeper.Add<HingeJoint>().SetMotor({.targetSpeed = speed, .maxTorque = 60'000}).Connect({.axis = kUp});
    sweeper.Add<game::HIngeJointVisibleHandler>();
}

void AddStampingPress(const Scenery& scenery, const Place& place, float speed) {
    constexpr float kHeight = 10;
    PropBuilder frame;
    frame.Of(Surface::Metal, kHydraulic).SolidBox({0, kHeight, 0}, {11, 2.6f, 8});
    for (const Place& corner : Ring(4, 1, 45)) {
        // Only the signs of the ring's corners are used, to place the posts on a rectangle: (0.71,
        // 0, 0.71) becomes (4.7, 0, 3.2). The posts leave 8.4 m between them for a ram 7 m wide.
        const Vec3 foot = glm::sign(WithY(corner.position, 0)) * Vec3{4.7f, 0, 3.2f};
        frame.Of(Surface::Metal, kHydraulic).SolidBox(WithY(foot, kHeight / 2), {1, kHeight, 1});
        frame.Of(Surface::Hazard).Box(WithY(foot, 0.7f), {1.3f, 1.4f, 1.3f});
    }
    frame.Of(Surface::Plain, kIron).Cylinder(kUp * kHeight, kUp * (kHeight + 6), 1.5f);
    frame.Of(Surface::Marking, kAlarm).Plane(kUp * 0.04f, {7, 7});
    scenery.Add(frame.Finish("PressFrame"), place);

    PropBuilder ram;
    ram.Of(Surface::Hazard).SolidBox({0, 0.6f, 0}, {7, 1.2f, 7});
    ram.Of(Surface::Metal, kIron).Box({0, 1.6f, 0}, {5.5f, 0.8f, 5.5f});
    // Long enough to stay in its sleeve: the rod's top is at 15.5 with the ram up, below the
    // cylinder's end at 16, and at 9.85 with it down, still inside the crossbeam.
    ram.Of(Surface::Glossy, Color::Hex(0xDDE3EC)).Cylinder(kUp * 2.f, kUp * 9.f, 0.9f);
    SceneObject& moving = AddProp(AddRig(scenery.Loose(), "Press", place), ram.Finish("PressMoving"));
    // Kinematic, so neither its weight nor a car beneath it changes the stroke.
    moving.Add<RigidBody>().SetKinematic(true);
    auto& stroke = moving.Add<game::PressNonStatic>();
    // The ram's underside is its origin, so these are its heights above the ground. At 6.5 its top
    // is at 8.5, just below the crossbeam at 8.7; at 0.85 it stops short of the floor.
    stroke.StartPosition = kUp * 6.5f;
    stroke.EndPosition = kUp * 0.85f;
    stroke.Speed = speed;
    stroke.UseRBMovePosition = true;
}

void AddShredder(const Scenery& scenery, const Place& place) {
    PropBuilder housing;
    housing.Of(Surface::Metal, kAlarm).SolidBox({0, 3, 3.2f}, {11, 6, 3});
    for (const float x : {-4.9f, 4.9f}) housing.SolidBox({x, 3, 0.2f}, {1.4f, 6, 3});
    housing.Of(Surface::Hazard).Box({0, 5.4f, 0}, {11.4f, 1.4f, 3});
    housing.Of(Surface::Plain, Color::Hex(0x15161A)).Sign({0, 2.5f, 1.6f}, {8.4f, 5});
    scenery.Add(housing.Finish("Shredder"), place);

    SceneObject& jaws = AddRig(scenery.Loose(), "ShredderJaws", place);
    // One box as wide as the mouth, 8.4 m, covers both rollers.
    jaws.Add<BoxCollider>(Vec3{8.4f, 4.4f, 1.4f}, kUp * 2.2f);
    jaws.Add<game::CarKillerTrigger>();
    // The axles are 2.05 m apart and the teeth reach 1.15 m, so the two sets overlap by 0.25 m.
    // Opposite spins make the surfaces between the rollers both run toward +z, into the machine.
    for (const auto [height, spin] : {std::pair{1.15f, 420.f}, {3.2f, -420.f}})
        AddProp(jaws, Roller(), {kUp * height}).Add<game::EndlessIndependentRotation>()._rotationSpeed = kRight * spin;
}

void AddSoftWall(const Scenery& scenery, const Place& place) {
    constexpr Vec3 kSize{14, 3, 3};
    PropBuilder anchor;
    // The solid block begins at z = 3, right where the honeycomb ends, so a car that crushes its
    // way through still meets a wall.
    anchor.Of(Surface::Concrete, tint::kConcrete).SolidBox({0, 4.5f, kSize.z + 2}, {20, 9, 4});
    anchor.Of(Surface::Hazard).Box({0, 8.6f, kSize.z + 2}, {20.2f, 1, 4.2f});
    // The targets span 3.7 to 7.5 m, above the honeycomb, which is 3 m high, and 3 cm in front of
    // the block's face.
    for (const float x : {-6.f, 0.f, 6.f}) PaintTarget(anchor, {x, 5.6f, kSize.z - 0.03f}, 1.9f);
    scenery.Add(anchor.Finish("CrashBlock"), place);

    PropBuilder honeycomb;
    // The half-metre cells, 28 by 6 across the front, give the dents something finer than a plain
    // box to bend.
    honeycomb.Of(Surface::Tiles, Color::Hex(0x4FA3F0)).Cells(0.5f).Box(WithY(kForward * kSize.z, kSize.y) / 2.f, kSize);
    SceneObject& wall = AddProp(scenery.Loose(), honeycomb.Finish("SoftWall", {.solid = Solid::Exact}), place);
    auto& soft = wall.Add<game::Softbody>();
    soft.MaxCollisionRadius = 1.3f;
    soft.maxDeformation = 0.22f;
}

}  // namespace content
