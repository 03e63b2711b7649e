#include "content/cars/model/car_parts.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

constexpr float kSeatPitch = 0.85f;

float SeatX(const CarShape& shape) { return shape.coreHalfWidth * 0.46f; }

/// A lorry's cab stands on top of its wheels.
float FloorOf(const CarShape& shape) { return std::max(shape.look.sill + 0.06f, shape.look.roof - 1.45f); }

/// A hollow in the core, stepped over the wheel wells.
void AddHollow(const CarShape& shape, CarPart& part, float back, float front, float floor, const Color& color,
               bool closedAtBack, bool closedAtFront) {
    const auto section = [&](float z, float corner) {
        const Vec3 rim = shape.Deck(z, 1);
        const float ledge = Clamp(shape.ArchTop() + 0.02f, floor, rim.y);
        const float inner = std::min(shape.WellX() - 0.01f, rim.x);
        const Vec2 corners[] = {{0, floor}, {inner, floor}, {inner, ledge}, {rim.x, ledge}, {rim.x, rim.y}};
        return Vec3(corners[RoundToInt(corner)], rim.z);
    };
    const Cuts corners = Rows(5);
    part.Patch(section, Steps(back, front, CeilToInt((front - back) / 0.6f)), corners, color);

    const auto endWall = [&](float z) {
        return [&, z](float corner, float up) {
            return up == 0 ? section(z, corner) : shape.Deck(z, section(z, corner).x / section(z, 4).x);
        };
    };
    if (closedAtBack) part.Patch(endWall(back), corners, {0, 1}, color);
    if (closedAtFront) part.Patch(endWall(front), corners, {1, 0}, color);
}

/// A wall across the car that faces back, from the floor up to `top`: it hides the hollow behind a panel that is gone.
void AddBulkhead(const CarShape& shape, CarPart& body, float z, float innerX, float top) {
    const float station = shape.SideStation(z);
    const auto wall = [&](float y, float across) {
        const Vec3 edge = shape.Wall(station, shape.LevelOf(station, y), -0.02f);
        return Vec3(Lerp(innerX, edge.x, across), y, edge.z);
    };
    body.Patch(wall, Steps(std::max(shape.look.sill, shape.ArchAt(z)), top, 2), {0, 1}, kPlastic);
}

void AddHollows(const CarShape& shape, CarPart& body) {
    const float floor = shape.look.sill + 0.06f;
    AddHollow(shape, body, shape.cowl, shape.CoreFront(), floor, kPlastic, true, true);
    AddHollow(shape, body, shape.cabinBack, shape.doorBack, FloorOf(shape), kLining, true, false);
    const bool bed = shape.look.back == CarBack::Bed;
    const float bedFloor = std::min(shape.ArchTop() + 0.02f, shape.look.tail);
    AddHollow(shape, body, shape.CoreRear(), shape.cabinBack - (shape.look.step > 0 ? 0.04f : 0),
              bed ? bedFloor : floor, kLining, shape.look.back == CarBack::Boot, true);
    AddBulkhead(shape, body, shape.DoorFront(), shape.coreHalfWidth - 0.06f, shape.look.waist);
    if (shape.look.back != CarBack::Boot) {
        AddBulkhead(shape, body, shape.CoreRear(), 0, bed ? bedFloor : shape.look.bumperTop);
        AddBulkhead(shape, body, shape.CoreRear() + 0.01f, shape.coreHalfWidth * (bed ? 0.9f : 0.5f), shape.look.tail);
    }
    if (shape.look.step > 0)
        body.Patch(std::bind_front(&CarShape::Deck, &shape), {shape.cabinBack - 0.04f, shape.cabinBack}, Steps(0, 1, 4),
                   kPaint);
}

void AddSeat(const CarShape& shape, MeshBuilder& cabin, float z) {
    const Vec3 eye = DriverEye(shape);
    const float width = std::min(0.5f, shape.coreHalfWidth * 0.66f);
    const Vec3 hip(SeatX(shape), std::max(eye.y - 0.7f, FloorOf(shape) + 0.08f), z);
    const Vec3 neck(hip.x, eye.y - 0.17f, z - 0.14f);
    cabin.Tint(shape.look.seats.WithAlpha(0)).Box(hip + Vec3(0, 0, 0.24f), {width, 0.16f, 0.48f});
    cabin.Beam(hip, neck, {width, 0.12f}).Box(neck + Vec3(0, 0.08f, -0.01f), {width / 2, 0.15f, 0.09f});
}

void AddDashboard(const CarShape& shape, CarPart& cabin) {
    const Vec3 wheel = SteeringWheelCentre(shape);
    const float face = wheel.z + 0.16f;
    const auto dashboard = [&](float row, float across) {
        const Vec3 foot = shape.Deck(shape.cowl, across);
        const Vec3 rows[] = {{foot.x, FloorOf(shape), std::min(shape.cowl, shape.DoorFront())},
                             {foot.x, foot.y - 0.26f, face + 0.05f},
                             {foot.x, foot.y - 0.02f, face},
                             foot};
        return rows[RoundToInt(row)];
    };
    cabin.Patch(dashboard, Rows(4), Steps(0, 1, 3), kIron);

    const Vec3 dials(wheel.x, shape.Deck(shape.cowl, 0.5f).y + 0.01f, face);
    cabin.whole.Tint(kLining)
        .Box(dials + Vec3(0, 0, 0.07f), {0.32f, 0.11f, 0.18f})
        .Beam(wheel, dials - kUp * 0.12f, Vec2(0.05f));
    for (const float x : {-0.075f, 0.075f})
        cabin.whole.Tint(Own(0xcfe3ee)).At(dials + Vec3(x, 0, -0.023f), {-90, 0, 0}).Ring({}, 0.034f, 0.045f, 8);
    cabin.whole.At({}).Tint(Own(0x4b86a8)).Sign({0, dials.y - 0.07f, face - 0.005f}, {0.2f, 0.1f});
}

void AddCabin(const CarShape& shape, CarPart& cabin) {
    const auto floor = [&](float z, float across) {
        return Vec3(across * (shape.look.width / 2 - 0.04f), FloorOf(shape), z);
    };
    cabin.Patch(floor, Steps(shape.doorBack, shape.DoorFront(), 3), Steps(0, 1, 2), kLining);
    AddDashboard(shape, cabin);

    const float frontRow = DriverEye(shape).z + 0.02f;
    AddSeat(shape, cabin.half, frontRow);
    const float backRow = std::max(shape.roofBack + 0.25f, shape.rearAxle + 0.25f);
    if (frontRow - backRow > kSeatPitch * 0.7f) AddSeat(shape, cabin.half, backRow);
    if (shape.look.back == CarBack::Boot) {
        const Cuts shelf{shape.cabinBack, std::max(shape.roofBack, shape.cabinBack + 0.1f)};
        cabin.Patch(std::bind_front(&CarShape::Deck, &shape), shelf, Steps(0, 1, 2), kPlastic);
    }
}

void AddEngine(const CarShape& shape, CarPart& engine) {
    const float bay = shape.CoreFront() - shape.cowl;
    const float length = Clamp(bay * 0.55f, 0.14f, 0.8f);
    const float z = shape.cowl + bay * 0.48f;
    const float top = shape.WaistAt(z + length / 2) - 0.04f;
    const float bottom = shape.look.sill + 0.08f;
    const float width = std::min(shape.WellX() * 1.3f, 0.7f);
    engine.whole.Tint(kIron)
        .Cells(0.28f)
        .Box({0, (top + bottom) / 2 - 0.03f, z}, {width, top - bottom - 0.06f, length})
        .Cells(0);
    engine.half.Tint(kRed).Box({width * 0.3f, top - 0.04f, z}, {width * 0.26f, 0.08f, length * 0.9f});
    engine.whole.Tint(kChrome).Cylinder({0, top - 0.06f, z}, {0, top + 0.02f, z}, std::min(0.11f, length / 2), 8);
    engine.whole.Tint(kGold).Box({shape.WellX() * 0.95f, top - 0.04f, z}, {0.14f, 0.1f, std::min(0.22f, length)});
}

}  // namespace

Vec3 DriverEye(const CarShape& shape) {
    const float z = std::max(std::min(shape.roofFront - 0.36f, shape.cowl - 1.02f), shape.cabinBack + 0.35f);
    return {-SeatX(shape), Lerp(shape.Deck(shape.cowl, 0).y, shape.Roof(z, 0.5f).y, 0.58f), z};
}

Vec3 SteeringWheelCentre(const CarShape& shape) {
    const Vec3 eye = DriverEye(shape);
    return {eye.x, shape.Deck(shape.cowl, 0.5f).y - 0.05f, std::min(eye.z + 0.6f, shape.cowl - 0.25f)};
}

MeshData SteeringWheelMesh() {
    MeshBuilder wheel;
    wheel.Tint(kVoid).At({}, {90, 0, 0}).Torus({}, 0.165f, 0.034f, 14, 3).At({});
    wheel.Tint(kSteel).Box({}, {0.32f, 0.05f, 0.02f}).Box({0, -0.08f, 0}, {0.05f, 0.16f, 0.02f});
    return wheel.Data();
}

void AddInsides(const CarShape& shape, CarParts& parts) {
    AddHollows(shape, parts.body);
    AddCabin(shape, parts.cabin);
    AddEngine(shape, parts.engine);
}

}  // namespace content
