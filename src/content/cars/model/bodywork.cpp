/*
 * Builds the sheet metal of a car from its shape: side walls, doors, lids, wheel arches and floor.
 * Points come from the shape in surface coordinates: a station runs along the side from nose to
 * tail, and a level goes from -1 at the sill to 1 below the shoulder. The functions patch such
 * surfaces into the body, door, bonnet or boot part, which decides what a surface moves with.
 * AddBodywork runs them all, with one arch for each axle.
 */
#include "content/cars/model/car_parts.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

constexpr float kDoorFoot = -0.65f;  ///< The level above the rocker panel.
constexpr float kSeamWidth = 0.014f;
const Cuts kAcross = Steps(0, 1, 4);
const Cuts kOverShoulder = Steps(0, 1, 2);

/// A strip of wall with its shoulder, from level `foot` up. The arches are cut out of it.
void AddWall(const CarShape& shape, CarPart& part, float from, float to, float foot, float head, const Color& color) {
    const Cuts stations = shape.Stations(from, to);
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        // Decided at the middle of the strip, since its ends may lie right on the edge of an arch.
        const bool overWheel = shape.ArchAt(shape.ZOf((stations[i] + stations[i + 1]) / 2)) > 0;
        const auto wall = [&](float station, float level) {
            const float lowest = overWheel ? shape.LevelOf(station, shape.ArchAt(shape.ZOf(station))) : -1;
            // Points below the arch are lifted to its edge: with the edge at level 0.2, those at
            // -1, -0.5 and 0 all end up at 0.2. Where the arch rises past `head` the strip shrinks
            // to nothing; the `min` keeps the clamp's lower bound from passing its upper one.
            return shape.Wall(station, Clamp(level, std::min(lowest, head), head));
        };
        part.Patch(wall, {stations[i], stations[i + 1]}, shape.Levels(foot, head), color);
    }
    // Only a wall that reaches the top carries the shoulder, so a door takes its own stretch
    // along.
    if (head == 1) part.Patch(std::bind_front(&CarShape::Shoulder, &shape), stations, kOverShoulder, color);
}

/// The gap at a door's edge, drawn down as far as the rocker panel or an arch.
void AddSeam(const CarShape& shape, CarPart& part, float z) {
    const float station = shape.SideStation(z);
    const float foot = std::max(kDoorFoot, shape.LevelOf(station, shape.ArchAt(z)));
    const Cuts edges{station - kSeamWidth / 2, station + kSeamWidth / 2};
    part.Patch([&](float s, float level) { return shape.Wall(s, level, 0.003f); }, edges, shape.Levels(foot, 1), kSeam);
    part.Patch([&](float s, float inward) { return shape.Shoulder(s, inward) + Vec3(0.002f, 0.003f, 0); }, edges,
               kOverShoulder, kSeam);
}

void AddHandle(const CarShape& shape, CarPart& part, float z) {
    part.half.Tint(Of(shape.look.brightwork))
        .Box(shape.Wall(shape.SideStation(z), 0.76f, 0.008f), {0.03f, 0.028f, 0.15f});
}

void AddSides(const CarShape& shape, CarParts& parts) {
    const float noseEnd = shape.SideStation(shape.frontAxle + shape.archRadius);
    const float doorFront = shape.SideStation(shape.DoorFront());
    const float doorBack = shape.SideStation(shape.doorBack);
    const float tailStart = shape.SideStation(shape.rearAxle - shape.archRadius);
    const float tailEnd = shape.TailStation(0);
    const float gate = shape.look.back == CarBack::Bed ? shape.coreHalfWidth : shape.coreHalfWidth / 2;
    // With a boot lid the whole tail wall belongs to the body. Otherwise the boot part gets the
    // middle of it as a gate: the full width of the core for a bed, half of it for the rest.
    const float gateEdge = shape.look.back == CarBack::Boot ? tailEnd : shape.TailStation(gate);

    AddWall(shape, parts.body, 0, doorFront, 0, 1, kPaint);
    AddWall(shape, parts.body, doorBack, gateEdge, 0, 1, kPaint);
    // Under a painted bumper the wall is bare; a slim one leaves it in view.
    const Color behindBumper = shape.look.bumpers == CarTrim::Chrome ? kDarkPaint : kVoid;
    // The door may begin ahead of the front arch. This wall then ends at the door, and the painted
    // strip between arch and door is left out below.
    AddWall(shape, parts.body, 0, std::min(noseEnd, doorFront), -1, 0, behindBumper);
    AddWall(shape, parts.body, tailStart, tailEnd, -1, 0, behindBumper);
    AddWall(shape, parts.body, noseEnd, tailStart, -1, kDoorFoot,
            shape.look.arches == CarTrim::Black ? kPlastic : kDarkPaint);
    if (noseEnd < doorFront) AddWall(shape, parts.body, noseEnd, doorFront, kDoorFoot, 0, kPaint);
    AddWall(shape, parts.body, doorBack, tailStart, kDoorFoot, 0, kPaint);
    AddWall(shape, parts.door, doorFront, doorBack, kDoorFoot, 1, kPaint);

    const auto wall = [&](float station, float level) { return shape.Wall(station, level); };
    // With the cowl ahead of the front axle the door can reach over the wheel, so its lining
    // starts at the level of the arch's top and keeps out of the well.
    const float liningFoot = shape.cowl > shape.frontAxle ? shape.LevelOf(doorBack, shape.ArchTop()) : kDoorFoot;
    parts.door.Line(wall, shape.Stations(doorFront, doorBack), shape.Levels(liningFoot, 1), {-0.09f, 0.025f, 0});
    if (gateEdge == tailEnd) return;
    AddWall(shape, parts.boot, gateEdge, tailEnd, 0, 1, kPaint);
    parts.boot.Line(wall, shape.Stations(gateEdge, tailEnd), shape.Levels(0, 1), {0, 0.03f, 0.1f});
}

void AddDoorFurniture(const CarShape& shape, CarParts& parts) {
    AddSeam(shape, parts.body, shape.DoorFront());
    AddSeam(shape, parts.body, shape.doorBack);
    AddHandle(shape, parts.door, shape.doorBack + 0.17f);
    if (shape.look.back == CarBack::Bed && shape.look.step == 0) AddSeam(shape, parts.body, shape.cabinBack - 0.03f);
    // Rear doors are only drawn on: their seam and handle belong to the body, so they don't open.
    if (shape.look.rearDoors) {
        const float back = std::max(shape.rearAxle + 0.12f, shape.cabinBack + 0.12f);
        AddSeam(shape, parts.body, back);
        AddHandle(shape, parts.body, back + 0.17f);
    }

    const Vec3 foot = shape.Shoulder(shape.SideStation(shape.cowl - 0.22f), 0.6f);
    const float height = shape.look.roof > 2.3f ? 0.36f : shape.look.roof > 1.7f ? 0.17f : 0.11f;
    const Vec3 mirror = foot + Vec3(0.13f, 0.03f + height / 2, 0);
    parts.door.half.Tint(kPlastic).Beam(foot, mirror - Vec3(0, height / 3, 0), {0.04f, 0.025f});
    parts.door.half.Tint(Of(shape.look.brightwork)).BevelledBox(mirror, {0.17f, height, 0.08f}, 0.022f);
    // The housing is 0.08 deep, so 0.042 puts the glass 2 mm behind its rear face.
    parts.door.half.Tint(Own(0xa9c3d8)).Sign(mirror - Vec3(0, 0, 0.042f), {0.125f, height - 0.045f});
}

/// A lid on the core, edged by a seam.
void AddLid(const CarShape& shape, CarPart& part, float back, float front) {
    const auto deck = std::bind_front(&CarShape::Deck, &shape);
    const Cuts along = shape.CoreCuts(back, front);
    // Across a lid, 1 is the edge of the core: with a half-width of 0.7 the paint stops at 0.98
    // and the seam takes the rest.
    const float edge = 1 - kSeamWidth / shape.coreHalfWidth;
    part.Patch(deck, along, {0, 0.25f, 0.5f, 0.75f, edge}, kPaint);
    part.Patch(deck, along, {edge, 1}, kSeam);
    part.Line(deck, along, kAcross, {0, -0.03f, 0});
}

void AddLids(const CarShape& shape, CarParts& parts) {
    AddLid(shape, parts.bonnet, shape.cowl, shape.CoreFront());
    if (shape.look.back == CarBack::Bed) return;
    // A car without a boot lid has its gate from AddSides in the boot part, so here the rear deck
    // stays fixed to the body.
    AddLid(shape, shape.look.back == CarBack::Boot ? parts.boot : parts.body, shape.CoreRear(), shape.cabinBack);
}

/// The lip round an arch, and the well behind it.
void AddArch(const CarShape& shape, CarPart& body, float axle) {
    const CarLook& look = shape.look;
    const auto onArch = [&](float angle, float beyond, float out) {
        // Past the half circle the edge drops straight to the sill.
        const float clamped = Clamp(angle, 0, kPi);
        const float radius = shape.archRadius + beyond;
        const float station = shape.SideStation(axle + radius * std::cos(clamped));
        const float y = angle == clamped ? std::max(look.wheelRadius + radius * std::sin(angle), look.sill) : look.sill;
        return shape.Wall(station, std::min(shape.LevelOf(station, y), 1.0f), out);
    };
    Cuts angles = Steps(0, kPi, 8);
    // Any angle outside 0 to pi stands for the sill straight below the nearer end of the half
    // circle; these two add the upright edges.
    angles.insert(angles.begin(), -1);
    angles.push_back(kPi + 1);

    const float lip = 0.04f + look.flare * 0.7f;
    // The lip stands out by the full flare over the first 0.4 of its width, then slopes back until
    // it is almost flush with the wall.
    const auto flare = [&](float angle, float t) { return onArch(angle, lip * t, t < 1 ? look.flare : 0.002f); };
    body.Patch(flare, angles, {0, 0.4f, 1}, Of(look.arches));
    const auto well = [&](float angle, float depth) {
        Vec3 point = onArch(angle, 0, look.flare);
        if (depth < 2) point.x = shape.WellX();
        // Depth 0 is the same point for every angle, below the axle at the sill, so the first
        // strip is a fan that closes the well's inner side. From 1 to 2 the surface runs outwards
        // along the arch.
        return depth < 1 ? Vec3(point.x, look.sill, axle) : point;
    };
    body.Patch(well, angles, {0, 1, 2}, kVoid);
}

void AddFloor(const CarShape& shape, CarPart& body) {
    const auto underside = [&](float across, float z) {
        const Vec3 edge = shape.Wall(shape.SideStation(z), -1);
        return Vec3(across * edge.x, shape.look.sill, edge.z);
    };
    const float wells = shape.WellX() / (shape.look.width / 2);
    body.Patch(underside, {0, wells}, Steps(shape.CoreRear(), shape.CoreFront(), 8), kPlastic);
    const std::vector<float> axles = shape.Axles();
    // Beyond the inner strip the floor is laid only clear of the arches, so that the wheels have
    // room.
    body.Patch(underside, {wells, 1}, Steps(axles[1] + shape.archRadius, axles[0] - shape.archRadius, 3), kPlastic);
    body.Patch(underside, {wells, 1}, {shape.CoreRear(), shape.rearAxle - shape.archRadius}, kPlastic);
    body.Patch(underside, {wells, 1}, {shape.frontAxle + shape.archRadius, shape.CoreFront()}, kPlastic);

    // The axles lie at the wheel's radius, unless the sill is more than 0.12 above that: radius
    // 0.4 with the sill at 0.7 gives 0.58.
    const float hub = std::max(shape.look.wheelRadius, shape.look.sill - 0.12f);
    const float reach = shape.WellX() + 0.14f;
    body.whole.Tint(kIron).Beam({0, shape.look.sill, axles[0]}, {0, shape.look.sill, axles.back()}, Vec2(0.08f));
    for (const float z : axles) body.whole.Beam({-reach, hub, z}, {reach, hub, z}, Vec2(0.09f));
}

}  // namespace

void AddBodywork(const CarShape& shape, CarParts& parts) {
    AddSides(shape, parts);
    AddDoorFurniture(shape, parts);
    AddLids(shape, parts);
    for (const float axle : shape.Axles()) AddArch(shape, parts.body, axle);
    AddFloor(shape, parts.body);
}

}  // namespace content
