/*
 * Models a cargo aeroplane and wires up the jump out of its tail. AddCargoFlight puts three
 * airframes under one body, fits the nearest with a hold, and gives a StartAero on the exit zone
 * references to everything the jump involves: the flight's motion, the door, the lamp and their
 * sounds. The door's opening and the flight's motion start out disabled. Clouds that move from
 * nose to tail make the hanging aeroplanes seem to fly.
 */
#include "content/props/stunts/aeroplane.h"

#include "content/props/nature.h"
#include "content/props/stunts/zones.h"
#include "content/sounds/game_sounds.h"
#include "engine/physics/collider.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/props/aeroplane.h"
#include "game/event_scenes/props/reset_car_disabler.h"

// All of it is modelled about the sill, with the nose toward -z.
namespace content {

using namespace engine;

namespace {

constexpr Color kSkin = Color::Hex(0xE6EAF0);
constexpr Color kLivery = Color::Hex(0xF2662B);
constexpr Color kIron = Color::Hex(0x39404E);
constexpr Color kLining = Color::Hex(0x9FB0B4);

constexpr Vec3 kHold{7, 6, 36};
constexpr float kDoorLength = 9;
constexpr float kShutPitch = -42;
// The two on the +x side must stay last: Airframe models only those and mirrors them.
constexpr Vec3 kEngines[]{{-23, 6, -29}, {-12, 6, -29}, {12, 6, -29}, {23, 6, -29}};

/// A cut through the fuselage: a rectangle without its corners.
Path Rib(float z, float halfWidth, float bottom, float top) {
    // The corners are cut by 0.45 of the smaller half extent: 4.7 wide and 9.1 high gives 4.55 *
    // 0.45, about 2.05 m. Every rib lists its eight points in the same order, so that Loft joins
    // like corners.
    const float cut = std::min(halfWidth, (top - bottom) / 2) * 0.45f, inner = halfWidth - cut;
    return {{halfWidth, bottom + cut, z}, {halfWidth, top - cut, z},     {inner, top, z},     {-inner, top, z},
            {-halfWidth, top - cut, z},   {-halfWidth, bottom + cut, z}, {-inner, bottom, z}, {inner, bottom, z}};
}

void AddWing(PropBuilder& plane, const Vec3& root, const Vec3& tip, float chord, const Vec3& thickness) {
    const auto foil = [&](const Vec3& at, float scale) {
        // The nose is at -z, so the leading edge lies 0.4 of the chord ahead of the point and the
        // trailing edge 0.6 behind. `thickness` also sets which way the outline winds, which is
        // why the level wings pass -kUp and the upright fin kRight.
        const Vec3 along = kForward * chord * scale;
        return Path{at - along * 0.4f, at + thickness * scale, at + along * 0.6f, at - thickness * scale};
    };
    plane.Loft({foil(tip, 0.45f), foil(root, 1)}, {.crease = 20});
}

Prop Airframe() {
    PropBuilder plane;
    plane.Of(Surface::Plain, kSkin);
    AddWing(plane, {3, 7.2f, -23}, {37, 8, -21}, 10, -kUp * 0.7f);
    AddWing(plane, {0, 18.5f, 21}, {12, 18.5f, 23}, 6, -kUp * 0.35f);
    for (const Vec3& at : std::span{kEngines}.last(2))
        plane.Tint(kLivery).Cone(at, at + kForward * 8.f, 1.4f, 0.8f, 10);
    // A triangular cheek beside the door, running 8 m back from the sill under the tail. Its inner
    // face is at x = 3.55, just clear of the door's edge at 3.5.
    plane.Tint(kSkin).At({4.1f, 0, 0}, {0, -90, 0}).Extrude({{0, -1}, {0, 6.6f}, {8, 6.6f}}, 1.1f).At({});
    // Mirrored here, before the fuselage is added: up to now there are parts on the +x side alone,
    // while what follows is symmetrical already and would be doubled.
    plane.Tint(kLivery).Box({4.7f, 2.6f, -18}, {0.1f, 1.1f, 36}).MirrorX();

    // Left uncapped, or a wall would close the hold at z = 0. The tail boom below starts at a
    // height of 6, the top of the hold, and leaves the doorway open.
    plane.Tint(kSkin).Loft({Rib(-49, 0.8f, 1.2f, 2.6f), Rib(-46, 3, -0.5f, 4.4f), Rib(-41, 4.4f, -1.4f, 7),
                            Rib(-36, 4.7f, -1.5f, 7.6f), Rib(0, 4.7f, -1.5f, 7.6f)},
                           {.capped = false, .crease = 50});
    plane.Loft({Rib(0, 4.6f, 6, 7.6f), Rib(8, 4.6f, 6.1f, 8.2f), Rib(23, 1, 8, 9.4f)});
    plane.Tint(kIron).Sphere({0, 1.9f, -48.6f}, 1.1f, 8).BevelledBox({0, 5.1f, -43}, {5.6f, 1.2f, 3.2f}, 0.4f);
    AddWing(plane.Of(Surface::Plain, kLivery), {0, 8, 15}, {0, 18.5f, 21}, 12, kRight * 0.6f);
    return plane.Finish("Airframe");
}

Prop Hold() {
    const Vec3 middle{0, kHold.y / 2, -kHold.z / 2};
    PropBuilder hold;
    // The slab is 1 m thick with its top at 0, level with the sill. Floor, walls and ceiling lie
    // outside kHold, so the free space is exactly that size, and their outer faces at x = 4.5 stay
    // within the fuselage's 4.7.
    hold.Of(Surface::Metal, tint::kSteel.Shaded(0.85f)).SolidBox(WithY(middle, -0.5f), {kHold.x + 1, 1, kHold.z});
    hold.Of(Surface::Metal, kLining).SolidBox(WithY(middle, kHold.y + 0.4f), {kHold.x + 1, 0.8f, kHold.z});
    hold.SolidBox({0, middle.y, -kHold.z}, {kHold.x, kHold.y, 1});
    for (const float side : {-1.f, 1.f}) {
        const float wall = side * kHold.x / 2;
        hold.Of(Surface::Metal, kLining).SolidBox(middle + kRight * (wall + side / 2), {1, kHold.y, kHold.z});
        hold.Block({wall + side / 2, 4, 2}, {1, 4, 4});
        hold.Of(Surface::Marking, Color::Hex(0xFFC933)).Plane({side * 2.3f, 0.02f, middle.z}, {0.2f, kHold.z});
        // Nine frames, from -0.3 to -32.3; the benches, panes and lights sit 2 m further in,
        // midway between two frames.
        for (float z = -0.3f; z > -kHold.z; z -= 4) {
            hold.Of(Surface::Plain, kIron).Box({wall, middle.y, z}, {0.5f, kHold.y, 0.4f});
            hold.Beam({wall, 4.4f, z}, {side * 1.9f, kHold.y, z}, {0.4f, 0.4f});
            hold.Tint(kLivery).Box({wall, 0.9f, z - 2}, {0.9f, 0.15f, 3}).Box({wall, 1.6f, z - 2}, {0.2f, 1.2f, 3});
            hold.Of(Surface::Bright, Color::Hex(0xCDEBFF)).Box({wall, 3.3f, z - 2}, {0.1f, 0.8f, 1.1f});
            hold.Tint(Color::Hex(0xFFF2C4)).Box({side * 0.9f, kHold.y, z - 2}, {0.3f, 0.15f, 1.8f});
        }
    }
    return hold.Finish("Hold");
}

Prop Door() {
    PropBuilder door;
    // The hinge is at the origin and the top face at height 0, so the lowered door carries on from
    // the floor.
    door.Of(Surface::Hazard).SolidBox({0, -0.25f, kDoorLength / 2}, {kHold.x, 0.5f, kDoorLength});
    door.Of(Surface::Metal, tint::kSteel)
        .Plane({0, 0.02f, kDoorLength / 2 - 0.4f}, {kHold.x - 1.6f, kDoorLength - 0.8f});
    return door.Finish("Door");
}

Prop Propeller() {
    PropBuilder propeller;
    propeller.Of(Surface::Plain, kIron).Cone({0, 0, -1.4f}, {}, 0, 0.7f, 8);
    propeller.Box({0, 0, -0.3f}, {7.5f, 0.5f, 0.1f}).Box({0, 0, -0.3f}, {0.5f, 7.5f, 0.1f});
    return propeller.Finish("Propeller");
}

void AddAeroplane(SceneObject& parent, const Prop& airframe, const Vec3& sill) {
    SceneObject& plane = AddProp(parent, airframe, {sill});
    const Prop propeller = Propeller();
    for (const Vec3& at : kEngines) AddProp(plane, propeller, {at}).Add<game::RotateObjectSimpleZ>().speed = 45;
}

AudioSource& AddSound(SceneObject& object, Clip clip) {
    auto& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.range = 40;
    return source;
}

void FitDoor(Scene& scene, game::StartAero& jump, const Vec3& sill) {
    // The ramp is a scene object of its own and not a child of the flight; StartAero gets it as
    // `rampa`.
    SceneObject& ramp = scene.Add("Ramp", sill);
    SceneObject& door = AddProp(ramp, Door());
    // At 42 degrees the 9 m door reaches 9 * sin 42, or 6.02 m, up: just the height of the hold.
    door.Rotate({kShutPitch, 0, 0});
    auto& opening = door.Add<game::OpenDoor>();
    // 364 is 4 degrees past a full turn. Since -42 is the same as 318, it lies 46 degrees onward
    // with no jump at 360. The open door dips 0.63 m at its tip.
    opening.EndRot = {364, 0, 0};
    opening.TimeScale = 4;
    opening.Open = AddSound(door, GameSounds::Get().hydraulics);
    opening.SetEnabled(false);
    jump.OpenDoor = opening;
    jump.openDoorTime = 0.5f;
    jump.rampa = ramp;
}

void FitLamp(SceneObject& body, game::StartAero& jump) {
    constexpr Color kStop{1, 0.15f, 0.1f, 1};
    MeshBuilder glass;
    // One glass on each side of the doorway, made as a single mesh so that one change of material
    // turns both.
    glass.BevelledBox({2.9f, 0, 0}, {0.6f, 0.9f, 0.6f}, 0.15f).MirrorX();
    SceneObject& lamp = body.AddChild("JumpLamp", {0, 3.6f, -1});
    // Glass and light both start red; the green material is only handed over here.
    jump.cube = AddMesh(lamp, glass.Build(), MakeMaterial({.shading = Shading::Unlit, .color = kStop}));
    jump.green = MakeMaterial({.shading = Shading::Unlit, .color = {0.2f, 1, 0.3f, 1}});
    jump.light = lamp.Add<Light>();
    jump.light->color = kStop;
    jump.light->intensity = 0.7f;
    jump.audio = AddSound(lamp, GameSounds::Get().countdownGo);
}

void AddPassingClouds(Scene& scene, const Vec3& sill) {
    SceneObject& clouds = scene.Add("PassingClouds", sill);
    constexpr Vec3 kLanes[]{{-60, -12, 0}, {75, -16, 0}, {-105, 30, 0}, {15, 42, 0}, {120, 14, 0}};
    for (int lane = 0; const Vec3& at : kLanes) {
        auto& mover = clouds.Add<game::TransformMover>();
        // `lane` is raised here, so the time below sees 1 to 5: the first cloud takes 10.7 s over
        // its 980 m and the last 17.5 s.
        mover.objectToMove = AddProp(clouds, Cloud(kWhite, ++lane));
        mover.from = clouds.AddChild("From", at - kForward * 80.f);
        mover.to = clouds.AddChild("To", at + kForward * 900.f);
        mover.timeToMove = 9.f + 1.7f * lane;
    }
}

}  // namespace

Vec3 AddCargoFlight(Scene& scene, const Vec3& sill) {
    // The two half turns cancel out: the body keeps the world's axes, on which all is modelled,
    // while the flight's own forward points along -z, where the nose is.
    SceneObject& flight = scene.Add("Flight", sill, Euler(0, 180, 0));
    SceneObject& body = AddRig(flight, "Body", {{}, 180});
    const Prop airframe = Airframe();
    // +z is behind the nose, so the other two follow 170 and 215 m back.
    for (const Vec3& at : {Vec3{}, {-48, 9, 170}, {44, 2, 215}}) AddAeroplane(body, airframe, at);
    AddProp(body, Hold());
    AddZone(body, "Cargo", {{0, 3, -kHold.z / 2}}, kHold).Add<game::ResetCarDisabler>();
    AudioSource& drone = AddSound(body, GameSounds::Get().propellers);
    drone.loop = drone.playOnEnable = true;
    drone.volume = 0.5f;

    // The tip of the lowered door, and the air behind it.
    SceneObject& exit = AddZone(body, "Exit", {{0, -1, kDoorLength}}, {kHold.x, 3, 2});
    // The zone at the tip only reaches up to 0.5 m, so a car could leap over it. This larger
    // trigger spans z = 11 to 21 and 15 m to either side.
    exit.Add<BoxCollider>(Vec3{30, 30, 10}, kForward * 7.f).SetTrigger(true);
    auto& jump = exit.Add<game::StartAero>();
    jump.translate = flight.Add<game::TranslateAero>();
    jump.translate->speed = 60;
    jump.translate->SetEnabled(false);
    FitDoor(scene, jump, sill);
    FitLamp(body, jump);

    AddPassingClouds(scene, sill);
    // On the floor 19 m inside the hold, which leaves that much run-up to the sill.
    return sill - kForward * 19.f;
}

}  // namespace content
