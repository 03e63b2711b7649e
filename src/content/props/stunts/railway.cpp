/*
 * Lays out a railway: tracks, a tunnel at each end, signals at the road crossings, and a timetable
 * that holds what it needs to send trains through. The fixed parts are merged into props and
 * handed to the scenery, while the lamps and the timetable are loose objects because they act
 * during play. Trains are not placed here; AddRailway gives the timetable one template for each
 * direction and the starting points on each track. Lengths, speed and reach are tied together by
 * the constants below, from which each train's lifetime and horn are worked out.
 */
#include "content/props/stunts/railway.h"

#include "content/props/stunts/zones.h"
#include "content/sounds/game_sounds.h"
#include "engine/physics/physics.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/props/train.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kIron = Color::Hex(0x30343E);
constexpr Color kRed = Color::Hex(0xE0402F);
constexpr Color kPane = Color::Hex(0x9FD4F5);

constexpr float kTrackPitch = 5.5f;
constexpr float kWagonPitch = 13;
constexpr int kWagons = 4;
// The locomotive counts as one more vehicle: 13 * (4 + 1) = 65 m.
constexpr float kTrainLength = kWagonPitch * (kWagons + 1);
constexpr float kTrainSpeed = 30;

void AddChassis(PropBuilder& train) {
    // The second box is the coupling. Frames are 12 m long at a pitch of 13, which leaves a gap of
    // 1 m, and the coupling's 1.2 m from z -5.9 to -7.1 bridges it.
    train.Of(Surface::Plain, kIron).Box({0, 1, 0}, {3, 0.5f, 12}).Box({0, 1, -6.5f}, {0.4f, 0.3f, 1.2f});
    for (const float z : {-4.6f, -3.2f, 3.2f, 4.6f}) train.Cylinder({-1.1f, 0.55f, z}, {1.1f, 0.55f, z}, 0.5f, 8);
}

void AddLocomotive(PropBuilder& train, const Color& livery) {
    train.Of(Surface::Plain, livery).BevelledBox({0, 2.4f, -0.2f}, {2.5f, 2.4f, 11.4f}, 0.35f);
    // The white stripe is a few centimetres wider and longer than the cab and the body, or it
    // would be buried in them or flicker against their faces. The panes below do the same.
    train.BevelledBox({0, 3, 2.4f}, {3.1f, 3.4f, 3.2f}, 0.3f).Tint(kWhite).Box({0, 2, -0.2f}, {3.14f, 0.35f, 11.45f});
    train.Tint(kPane).Box({0, 3.95f, 2.4f}, {3.16f, 0.7f, 2.2f}).Box({0, 4, 2.4f}, {2.3f, 0.6f, 3.26f}).Tint(kIron);
    for (const float z : {-4.f, -2.f}) train.Cylinder({0, 3.5f, z}, {0, 4, z}, 0.6f, 8);
    train.Of(Surface::Hazard).Box({0, 0.8f, 6}, {3.1f, 1.2f, 0.6f});
    train.Of(Surface::Bright, Color::Hex(0xFFF6C8)).Sphere({0, 2.9f, 5.5f}, 0.35f, 6);
}

void AddWagon(PropBuilder& train, int number) {
    // Odd numbers become box wagons, with hues 0.20 for 1 and 0.48 for 3; even ones become tank
    // wagons. Number 0 is the locomotive and does not come here.
    if (number % 2) {
        train.Of(Surface::Metal, Color::FromHsv(0.06f + 0.14f * number, 0.7f, 0.85f)).Box({0, 2.7f, 0}, {3, 3, 11.4f});
    } else {
        train.Of(Surface::Plain, Color::Hex(0xE4E8EE)).Cylinder({0, 2.7f, -5.6f}, {0, 2.7f, 5.6f}, 1.5f, 10);
        train.Tint(kRed).Cylinder({0, 2.7f, -0.8f}, {0, 2.7f, 0.8f}, 1.54f, 10);
    }
}

/// Its nose is at the origin, toward +z.
Prop FreightTrain(const Color& livery) {
    PropBuilder train;
    for (int number = 0; number <= kWagons; ++number) {
        // Each vehicle is modelled about its own middle, so half a pitch is added to keep the nose
        // at the origin: number 0 stands at z -6.5, number 4 at -58.5.
        train.At({0, 0, -kWagonPitch * (number + 0.5f)});
        AddChassis(train);
        number == 0 ? AddLocomotive(train, livery) : AddWagon(train, number);
    }
    // One block covers all the vehicles, gaps included, instead of one for each.
    return train.Block({0, 2.2f, -kTrainLength / 2}, {3, 4, kTrainLength}).Finish("Wagons");
}

/// It runs toward -x; or, turned round and `reversed`, toward +x.
Template TrainTemplate(const Color& livery, bool reversed, float distance) {
    // The wagons are built once, when the template is made, and kept in the closure; each train
    // made from it reuses them.
    return {"Train", [=, wagons = FreightTrain(livery)](SceneObject& root) {
                AddProp(root, wagons, {{}, -90});
                auto& run = root.Add<game::TrainStart>();
                run.rg = root.Add<RigidBody>().SetMass(200'000).SetUsesGravity(false);
                // With gravity off and everything but x frozen, a collision can neither lift the
                // train off its track nor turn it.
                run.rg->FreezePosition({.y = true, .z = true}).FreezeRotation(kAllAxes);
                run.speed = kTrainSpeed;
                run.trainVector = -kRight;
                run.dir = reversed;
                // The train lives until its tail, not its nose, has covered the distance. With a
                // reach of 200 the distance is 402, so it goes after (402 + 65) / 30 = 15.6 s, and
                // the horn time is 402 / 30 * 0.4 = 5.4 s.
                run.destroyTime = (distance + kTrainLength) / kTrainSpeed;
                run.hornTime = distance / kTrainSpeed * 0.4f;
                run.Horn = root.Add<AudioSource>();
                run.Horn->clip = GameSounds::Get().horn;
                run.Horn->range = 50;
            }};
}

/// Flush with the ground, so that it can be crossed anywhere.
Prop Tracks(float reach) {
    PropBuilder tracks;
    // The layers are stacked by centimetres so that they don't flicker: ballast at 0.04, sleepers
    // at 0.06, and rails with their tops at 0.13.
    tracks.Of(Surface::Rock, tint::kRock).Plane(kUp * 0.04f, {reach * 2, kTrackPitch * 3 + 1});
    for (const float z : {-kTrackPitch, 0.f, kTrackPitch}) {
        tracks.Of(Surface::Marking, Color::Hex(0x6B4A32));
        for (float x = -reach; x < reach; x += 1.6f) tracks.Plane({x, 0.06f, z}, {0.5f, 3});
        tracks.Of(Surface::Plain, Color::Hex(0xD5DAE3));
        for (const float rail : {-1.f, 1.f}) tracks.Box({0, 0.07f, z + rail}, {reach * 2, 0.12f, 0.14f});
    }
    return tracks.Finish("Tracks", {.castsShadow = false});
}

/// Entered toward +z. It only hides the trains, and is not solid.
Prop Tunnel() {
    PropBuilder tunnel;
    tunnel.Of(Surface::Bricks, tint::kRock).Box({0, 5, 2}, {26, 10, 4}).Box({0, 10.3f, 2}, {27, 0.8f, 5});
    // The hill is 86 m long about z 46, which keeps it within the 90 m behind the portal.
    tunnel.Of(Surface::Grass, tint::kGrass).At({0, 0, 46});
    tunnel.Extrude({{-30, 0}, {-14, 10}, {-5, 15}, {6, 14}, {15, 10}, {30, 0}}, 86);
    // The mouth is a dark plate in front of the wall, not a hole, so no inside has to be modelled.
    tunnel.Of(Surface::Bright, Color::Hex(0x0E0F14)).At({});
    tunnel.Extrude({{-9, 0}, {-9, 5}, {-6, 7.5f}, {6, 7.5f}, {9, 5}, {9, 0}}, 0.3f);
    return tunnel.Finish("Tunnel");
}

/// A warning cross with its lamps and a raised boom, for the right side of a road that runs along +z.
void AddCrossingSignal(const Scenery& scenery, const Place& place) {
    PropBuilder signal;
    signal.Of(Surface::Plain, kWhite).SolidBox({0, 2.4f, 0}, {0.25f, 4.8f, 0.25f});
    for (const float roll : {-35.f, 35.f})
        signal.Tint(kRed).At({0, 4.4f, -0.2f}, {0, 0, roll}).Box({}, {2.4f, 0.36f, 0.08f});
    // The builder's place is reset after the tilted cross, then moved and tilted by 20 degrees for
    // the boom, whose stripes stack up along that slant.
    signal.At({}).Tint(kIron).Box({0, 3, -0.15f}, {1.8f, 0.8f, 0.2f}).At({0, 1, 0.5f}, {0, 0, 20});
    for (int i = 0; i < 6; ++i) signal.Tint(i % 2 ? kRed : kWhite).Box({0, i * 1.1f, 0}, {0.3f, 1.1f, 0.15f});
    scenery.Add(signal.Finish("CrossingSignal"), place);

    PropBuilder lamp;
    lamp.Of(Surface::Bright, Color::Hex(0xFF3020)).Sphere({}, 0.14f, 6);
    for (const float x : {-0.5f, 0.5f}) {
        auto& flash = AddProp(scenery.Loose(), lamp.Finish("Lamp"), {place.Point({x, 3, -0.3f})}).Add<game::Pulsing>();
        flash._targetScale = Vec3{2.4f};
        flash._delay = 0.5f;
        // Only the lamp at x 0.5 is delayed at the start, which puts the two out of step.
        flash._delayOnStart = x > 0;
    }
}

}  // namespace

void AddRailway(const Scenery& scenery, const Vec3& middle, float reach, const std::vector<float>& crossings) {
    scenery.Add(Tracks(reach), {middle});
    scenery.AddAll(Tunnel(), Within({middle}, Ring(2, reach, 90)));
    // Crossings are measured from the middle, not from the world's origin. Each gets two signals,
    // turned to face both ways: yaw 0 puts one at (7, -11) from the crossing and yaw 180 the other
    // at (-7, 11). At 11 m they stand clear of the ballast, which ends at 8.75.
    for (const float x : crossings) {
        for (const float yaw : {0.f, 180.f})
            AddCrossingSignal(scenery, {Place{middle + kRight * x, yaw}.Point({7, 0, -11}), yaw});
    }

    auto& timetable = scenery.Loose().AddChild("Timetable").Add<game::Train>();
    // The distance matches the starting points below: from reach + 1 to -reach - 1 is reach * 2 +
    // 2. Change one and the other must follow, or trains vanish too early or too late.
    timetable.rTrain = TrainTemplate(kRed, false, reach * 2 + 2);
    timetable.lTrain = TrainTemplate(Color::Hex(0x2F7FD0), true, reach * 2 + 2);
    // Both lists are filled in the same order, so an index means the same track in either.
    for (const float z : {-kTrackPitch, 0.f, kTrackPitch}) {
        timetable.rPos.push_back(middle + Vec3{reach + 1, 0, z});
        timetable.lPos.push_back(middle + Vec3{-reach - 1, 0, z});
    }
    timetable.timeInvoke = 1;
    timetable.timeGo = 6;
}

}  // namespace content
