/*
 * Builds the catapults, the moving platforms and the roller coaster. A catapult is a fixed base in
 * the scenery and a loose rig with a hinged arm, a seat zone and a pointer; all of them share one
 * Catapults component and one launch button. That component keeps the arms and the seats in
 * parallel lists, and each seat carries its index into them. The platform is a body moved by
 * script between two points, and the coaster is a single prop without moving parts.
 */
#include "content/props/stunts/rides.h"

#include "content/props/stunts/zones.h"
#include "engine/physics/physics.h"

#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/effects/moving_props.h"
#include "game/event_scenes/props/catapults.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kRed = Color::Hex(0xE5483C);
constexpr Color kIron = Color::Hex(0x454C5C);
constexpr Color kYellow = Color::Hex(0xFFC933);

constexpr float kArmLength = 20;
constexpr float kArmTop = 0.3f;
constexpr float kSeat = kArmLength - 3;

/// It reaches out from its origin, the hinge. Cars take no harm from what has "Catapult" in its name. It is so heavy
/// that it throws a lorry nearly as far as a hatchback.
Prop CatapultArm() {
    PropBuilder arm;
    // The planks are 0.2 thick and centred at -0.1, so the surface cars drive on is exactly at the
    // height of the hinge.
    arm.Of(Surface::Planks, tint::kWood).SolidBox({0, -0.1f, kArmLength / 2}, {6, 0.2f, kArmLength});
    // The stop at the far end. It rises 1.6 m above the planks and holds the car that has rolled
    // past the seat.
    arm.Of(Surface::Hazard).SolidBox({0, 0.7f, kArmLength + 0.4f}, {6.8f, 1.8f, 0.8f});
    arm.Of(Surface::Plain, kRed);
    for (const float x : {-3.2f, 3.2f}) arm.SolidBox({x, 0.2f, kArmLength / 2}, {0.4f, 0.8f, kArmLength});
    arm.Of(Surface::Marking, kYellow).Ring({0, 0.02f, kSeat}, 1.9f, 2.6f).Tint(kRed).Ring({0, 0.02f, kSeat}, 0, 1.1f);
    return arm.Finish("CatapultArm", {.mass = 60'000});
}

Prop CatapultBase() {
    PropBuilder base;
    base.Of(Surface::Plain, kIron).Cylinder({3.9f, 1, 0}, {5.1f, 1, 0}, 2.2f, 14);
    base.Tint(kYellow).Cylinder({3.7f, 1, 0}, {5.3f, 1, 0}, 1.3f, 10).Tint(kRed);
    for (const float z : {-4.f, 4.f}) base.Beam({5.7f, 0, z}, {5.7f, 6, 0}, {0.6f, 0.6f});
    // Up to here everything was built at positive x, and MirrorX makes the other side from it.
    // What follows is already on both sides or in the middle, so it has to come after.
    base.Tint(kYellow).Sphere({5.7f, 6.3f, 0}, 0.7f, 8).MirrorX();
    for (const float x : {-4.9f, 4.9f}) base.Block({x, 1.5f, 0}, {2, 3, 4.4f});
    // The ramp up to the arm. Over 8 m a slope of 2.1 degrees climbs 0.29 m, so its top runs from
    // about the ground to kArmTop, and cars meet no step.
    base.Of(Surface::Hazard).SolidBox({0, kArmTop / 2 - 0.1f, -4.3f}, {6.8f, 0.2f, 8}, {-2.1f, 0, 0});
    return base.Finish("CatapultBase");
}

HingeJoint& AddArm(SceneObject& rig) {
    SceneObject& arm = AddProp(rig, CatapultArm(), {kUp * kArmTop});
    // Without gravity or drag the arm's swing depends on the hinge alone.
    arm.Get<RigidBody>()->SetUsesGravity(false).SetDrag(0).SetAngularDrag(0);
    arm.SetLayer(game::kVehicleLayer);  // The camera looks through it, instead of dodging into the car.
    // The motor gathers speed all the way to the stop: a jerk would bounce the car straight up off its springs.
    auto& hinge = arm.Add<HingeJoint>();
    // At 0 the arm lies flat to be driven on; the negative target speed swings it toward the other
    // limit, 48 degrees up.
    hinge.SetLimits(HingeLimits{-48, 0}).SetMotor({.targetSpeed = -120, .maxTorque = 1.9e7f});
    hinge.SetSpring(HingeSpring{.spring = 2e7f, .damper = 3e7f}).Connect({.axis = kRight});
    return hinge;
}

}  // namespace

void AddCatapults(const Scenery& scenery, const Hud& hud, const Places& places) {
    auto& catapults = scenery.Loose().AddChild("Catapults").Add<game::Catapults>();
    // One button serves all the catapults. It starts hidden, and each seat below is given it.
    catapults.butStart = AddButton(hud.play, "Launch", Localized("launch"), Tone::Accent, Icon::Bolt)
                             .Size(440, 130)
                             .At(kCenter, {440, 60})
                             .OnClick(&catapults, &game::Catapults::StartMotor)
                             .Hidden();
    for (const Place& place : places) {
        scenery.Add(CatapultBase(), place);
        SceneObject& rig = AddRig(catapults.Object(), "Catapult", place);
        SceneObject& seat = AddZone(rig, "Seat", {{0, 1.6f, kSeat}}, {6, 2, 5});
        SceneObject& pointer = AddPointer(seat, {0, 30, 3.4f}, kYellow);
        // The pointer starts 30 m above the seat's centre and has its end 1 m above it. That end
        // is a world position, so the seat must already be in place.
        pointer.Add<game::CarAnimation>().finalPosition = seat.PointToWorld({0, 1, 3.4f});
        auto& offer = seat.Add<game::OnOffButStartCat>();
        offer.butStart = catapults.butStart;
        // Read before this arm is added, so it is the index the arm is about to get: 0 for the
        // first catapult. Trigger and hj must grow together to keep that true.
        offer.nCatapults = static_cast<int>(catapults.hj.size());
        catapults.Trigger.emplace_back(seat);
        catapults.hj.emplace_back(AddArm(rig));
    }
}

void AddMovingPlatform(const Scenery& scenery, const Vec3& from, const Vec3& to, const Vec2& size, float speed) {
    PropBuilder deck;
    // The deck's top is at its origin, so `from` and `to` are the heights that cars drive at.
    deck.Of(Surface::Hazard).SolidBox({0, -0.3f, 0}, {size.x, 0.6f, size.y});
    deck.Of(Surface::Metal, Color::Hex(0x58B0F0)).Plane(kUp * 0.02f, size - 1.4f);
    SceneObject& platform = AddProp(scenery.Loose(), deck.Finish("MovingPlatform"), {from});
    // Kinematic, so the weight of a car can't push it off its course.
    platform.Add<RigidBody>().SetKinematic(true);
    auto& stroke = platform.Add<game::MoveRB>();
    stroke.StartPosition = from;
    stroke.EndPosition = to;
    stroke.Speed = speed;
    stroke.UseRBMovePosition = true;
}

Prop RollerCoaster() {
    Path points{{-105, 3, 0}, {-80, 22, 0}, {-58, 46, 0}, {-42, 40, 0}, {-24, 10, 0}};
    // The loop has a radius of 21 about a height of 24: it starts at (4, 3, 0), is upside down at
    // (8.5, 45, 3) and ends at (13, 3, 6). The drift in x and z keeps the way out from running
    // into the way in.
    for (float turn = 0; turn <= 360; turn += 45)
        points.push_back(Vec3{turn / 40 + 4, 24, turn / 60} - AngleAxis(turn, kForward) * kUp * 21.f);
    points.insert(
        points.end(),
        {{40, 8, 6}, {62, 28, 6}, {82, 14, 6}, {104, 9, 12}, {96, 8, 32}, {40, 16, 34}, {-30, 6, 34}, {-100, 4, 28}});
    const Path track = Smoothed(points, 4, true);

    PropBuilder coaster;
    for (const float z : {-1.f, 1.f}) coaster.Of(Surface::Plain, kRed).At(kForward * z).Tube(track, 0.55f, 4);
    coaster.At({});
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        coaster.Tint(kYellow).Box(track[i], {0.8f, 0.8f, 3});
        // A post goes straight down, so under the upper part of the loop it would cut through the
        // track below. Points above 20 m with x between -20 and 36 get none, while the hill at x
        // -58 keeps its posts.
        const bool overhangs = track[i].z < 10 && track[i].y > 20 && std::abs(track[i].x - 8) < 28;
        if (i % 2 == 0 && !overhangs) coaster.Tint(kWhite).Cylinder(WithY(track[i], 0), track[i], 0.4f, 4);
    }
    return coaster.Finish("RollerCoaster");
}

}  // namespace content
