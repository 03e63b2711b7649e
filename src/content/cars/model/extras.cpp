#include <map>

#include "content/cars/model/car_parts.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

constexpr Color kLampLens = Own(0xfff3c4);
constexpr Color kAmber = Own(0xffa11f);

using Extra = void (*)(const CarShape&, CarParts&);

/// What is bolted to the back goes with the boot lid, where there is one.
CarPart& BackOf(const CarShape& shape, CarParts& parts) {
    return shape.look.back == CarBack::Boot ? parts.boot : parts.body;
}

Vec3 OnBonnet(const CarShape& shape, float forward, float across) {
    return shape.Deck(Lerp(shape.cowl, shape.CoreFront(), forward), across);
}

Vec3 OnRoof(const CarShape& shape, float back, float across) {
    return shape.Roof(Lerp(shape.roofFront, shape.roofBack, back), across);
}

/// A place in a pickup's bed, at the height of its sides.
Vec3 OnBed(const CarShape& shape, float back, float across) {
    return shape.Deck(Lerp(shape.cabinBack - 0.05f, shape.CoreRear(), back), across);
}

/// Extrudes an outline of (z, y) across the car.
void AddSection(MeshBuilder& mesh, const Vec3& at, const Outline& outline, float width) {
    mesh.At(at, {0, -90, 0}).Extrude(outline, width).At({});
}

void AddSpotLamp(MeshBuilder& mesh, const Vec3& at, float radius) {
    mesh.Tint(kPlastic).Cone(at - kForward * 0.09f, at, radius * 0.6f, radius, 8);
    mesh.Tint(kLampLens).At(at + kForward * 0.004f, {90, 0, 0}).Ring({}, 0, radius * 0.82f, 8).At({});
}

void AddSpike(MeshBuilder& mesh, const Vec3& root, const Vec3& reach) {
    mesh.Tint(kChrome).Cone(root, root + reach, Length(reach) * 0.2f, 0, 4);
}

/// A band along the side, between the arches, split at the door.
void AddSideBand(const CarShape& shape, CarParts& parts, float foot, float head, float out, const Color& color) {
    const auto band = [&](float station, float row) {
        return shape.Wall(station, Lerp(foot, head, row), row > 0 && row < 1 ? out : 0.002f);
    };
    const auto lay = [&](CarPart& part, float front, float back) {
        if (front > back)
            part.Patch(band, shape.Stations(shape.SideStation(front), shape.SideStation(back)), {0, 0.5f, 1}, color);
    };
    lay(head < -0.6f ? parts.body : parts.door, shape.DoorFront(), shape.doorBack);
    lay(parts.body, shape.doorBack, shape.Axles()[1] + shape.archRadius + 0.04f);
}

// Road cars

void RubbingStrip(const CarShape& shape, CarParts& parts) { AddSideBand(shape, parts, -0.12f, 0.06f, 0.02f, kPlastic); }

void ChromeStrip(const CarShape& shape, CarParts& parts) { AddSideBand(shape, parts, 0.02f, 0.11f, 0.014f, kChrome); }

void Skirts(const CarShape& shape, CarParts& parts) { AddSideBand(shape, parts, -1.12f, -0.62f, 0.06f, kPlastic); }

void Splitter(const CarShape& shape, CarParts& parts) {
    const auto lip = [&](float station, float row) {
        return shape.Wall(station, row < 2 ? -1.08f + row * 0.08f : -0.96f, row < 2 ? 0.12f : 0.03f);
    };
    parts.frontBumper.Patch(lip, shape.Stations(0, shape.coreHalfWidth + 0.17f), {0, 1, 2}, kPlastic);
}

void AddWing(const CarShape& shape, CarParts& parts, float height, const Color& color) {
    MeshBuilder& mesh = BackOf(shape, parts).half;
    const Vec3 foot = shape.Deck(shape.CoreRear() + 0.16f, 0.7f);
    const float span = shape.coreHalfWidth;
    const Vec3 blade(span / 2, foot.y + height, foot.z - 0.1f);
    AddSection(mesh.Tint(color), foot, {{0.1f, -0.02f}, {-0.02f, height}, {-0.16f, height}, {-0.06f, -0.02f}}, 0.035f);
    AddSection(mesh, blade, {{0.15f, 0}, {0.04f, 0.03f}, {-0.16f, 0.055f}, {-0.02f, -0.01f}}, span);
    AddSection(mesh, {span, blade.y, blade.z}, {{0.17f, -0.04f}, {0.08f, 0.06f}, {-0.19f, 0.1f}, {-0.15f, -0.05f}},
               0.02f);
}

void Wing(const CarShape& shape, CarParts& parts) { AddWing(shape, parts, 0.13f, kPaint); }

void RaceWing(const CarShape& shape, CarParts& parts) { AddWing(shape, parts, 0.29f, kPlastic); }

void DuckTail(const CarShape& shape, CarParts& parts) {
    const auto lip = [&](float row, float across) {
        const Vec3 edge = shape.Deck(shape.CoreRear(), across);
        return row == 0   ? edge
               : row == 1 ? edge + Vec3(0, 0.075f, -0.09f)
                          : shape.Deck(shape.CoreRear() + 0.16f, across);
    };
    BackOf(shape, parts).Patch(lip, {0, 1, 2}, Steps(0, 1, 4), kPlastic);
}

void RoofSpoiler(const CarShape& shape, CarParts& parts) {
    const auto lip = [&](float row, float across) {
        return row == 0 ? shape.RearScreen(across, 0.86f)
                        : OnRoof(shape, 1, across) + (row == 1 ? Vec3(0, 0.01f, -0.24f) : kUp * 0.003f);
    };
    parts.body.Patch(lip, {0, 1, 2}, Steps(0, 1, 4), kPlastic);
}

void Scoop(const CarShape& shape, CarParts& parts) {
    const Vec3 mouth = OnBonnet(shape, 0.55f, 0);
    const float rise = OnBonnet(shape, 0.1f, 0).y - mouth.y;
    AddSection(parts.bonnet.whole.Tint(kPaint), mouth,
               {{0, -0.02f}, {0.02f, 0.085f}, {-0.3f, 0.085f + rise / 2}, {-0.6f, rise - 0.02f}}, 0.46f);
    parts.bonnet.whole.Tint(kVoid).Box(mouth + Vec3(0, 0.04f, 0.012f), {0.39f, 0.055f, 0.02f});
}

void Vents(const CarShape& shape, CarParts& parts) {
    for (const float forward : {0.38f, 0.47f, 0.56f}) {
        parts.bonnet.Patch([&](float t, float across) { return OnBonnet(shape, t, across) + kUp * 0.007f; },
                           {forward, forward + 0.05f}, {0.3f, 0.5f, 0.62f}, kVoid);
    }
}

void SunRoof(const CarShape& shape, CarParts& parts) {
    const float back = std::max(shape.roofFront - 0.75f, shape.roofBack + 0.15f);
    parts.body.Patch([&](float z, float across) { return shape.Roof(z, across) + kUp * 0.008f; },
                     Steps(back, shape.roofFront - 0.2f, 3), {0, 0.25f, 0.5f, 0.62f}, Own(0x1b2733));
}

void Ornament(const CarShape& shape, CarParts& parts) {
    AddSection(parts.bonnet.whole.Tint(kChrome), OnBonnet(shape, 0.95f, 0),
               {{0.03f, 0}, {0.05f, 0.09f}, {-0.09f, 0.06f}, {-0.05f, 0}}, 0.02f);
}

void Aerial(const CarShape& shape, CarParts& parts) {
    const Vec3 foot = OnRoof(shape, 0.85f, 0);
    parts.body.whole.Tint(kPlastic).Cone(foot, foot + Vec3(0, 0.3f, -0.16f), 0.014f, 0.006f, 3);
}

void Fins(const CarShape& shape, CarParts& parts) {
    const Vec3 end = shape.Shoulder(shape.SideStation(shape.CoreRear()), 0.7f);
    const float rise = shape.WaistAt(end.z + 1) - shape.WaistAt(end.z);
    AddSection(parts.body.half.Tint(kPaint), end, {{1, rise - 0.02f}, {-0.13f, 0.17f}, {-0.03f, -0.04f}}, 0.07f);
}

void RoofRack(const CarShape& shape, CarParts& parts) {
    const Vec3 lift = kUp * 0.09f;
    const Vec3 front = OnRoof(shape, 0.15f, 0.85f);
    const Vec3 back = OnRoof(shape, 0.9f, 0.85f);
    parts.body.half.Tint(kPlastic).Tube({front, front + lift - kForward * 0.06f, back + lift + kForward * 0.06f, back},
                                        0.018f, 4);
    for (const float t : {0.25f, 0.75f}) {
        const Vec3 end = Lerp(front, back, t) + lift;
        parts.body.whole.Tint(kPlastic).Beam(end * Vec3(-1, 1, 1), end, {0.05f, 0.025f});
    }
}

void Luggage(const CarShape& shape, CarParts& parts) {
    const Vec3 base = OnRoof(shape, 0.52f, 0) + kUp * 0.08f;
    parts.body.whole.Tint(Own(0xb5763a)).At(base, {0, 8, 0}).BevelledBox({0, 0.1f, 0}, {0.62f, 0.2f, 0.8f}, 0.035f);
    for (const float z : {-0.2f, 0.2f}) parts.body.whole.Tint(Own(0x5b3a1e)).Box({0, 0.1f, z}, {0.635f, 0.215f, 0.05f});
    parts.body.whole.At({});
}

// Working cars

void BullBar(const CarShape& shape, CarParts& parts) {
    const float z = shape.front + 0.13f;
    const float x = shape.coreHalfWidth * 0.55f;
    const float top = shape.look.nose - 0.06f;
    const float low = shape.look.sill + 0.08f;
    MeshBuilder& mesh = parts.frontBumper.half.Tint(Of(shape.look.brightwork));
    mesh.Tube({{x, low, z - 0.15f}, {x, low + 0.08f, z}, {x, top - 0.08f, z}, {x - 0.08f, top, z}, {0, top, z}}, 0.035f,
              5);
    mesh.Cylinder({0, shape.look.bumperTop, z}, {x, shape.look.bumperTop, z}, 0.028f, 5);
}

void RollBar(const CarShape& shape, CarParts& parts) {
    const Vec3 foot = OnBed(shape, 0.06f, 1);
    const Vec3 top(foot.x - 0.16f, shape.look.roof + 0.02f, foot.z - 0.05f);
    MeshBuilder& mesh = parts.body.half.Tint(Of(shape.look.brightwork));
    mesh.Tube({foot, top + Vec3(0.09f, -0.1f, 0), top, {0, top.y, top.z}}, 0.04f, 5);
    mesh.Cylinder(top + Vec3(0.08f, -0.1f, 0), OnBed(shape, 0.6f, 1), 0.035f, 5);
}

void RoofLamps(const CarShape& shape, CarParts& parts) {
    for (const float across : {0.24f, 0.72f})
        AddSpotLamp(parts.body.half, OnRoof(shape, 0.1f, across) + kUp * 0.08f, 0.09f);
}

void MarkerLamps(const CarShape& shape, CarParts& parts) {
    for (const float across : {0.2f, 0.7f})
        parts.body.half.Tint(kAmber).Box(OnRoof(shape, 0.08f, across) + kUp * 0.02f, {0.09f, 0.045f, 0.1f});
}

void Snorkel(const CarShape& shape, CarParts& parts) {
    const Vec3 foot = shape.Wall(shape.SideStation(shape.cowl + 0.08f), 0.85f, 0.04f);
    const Vec3 top = shape.Windscreen(1, 1) + Vec3(0.07f, 0.06f, 0.06f);
    parts.body.whole.Tint(kPlastic).Tube({foot + kForward * 0.35f, foot, top, top + Vec3(0, 0.04f, 0.14f)}, 0.04f, 5);
}

void SpareWheel(const CarShape& shape, CarParts& parts) {
    const Vec3 centre = OnBed(shape, 0.45f, 0);
    parts.body.whole.Tint(kPlastic)
        .At(centre, {-25, 0, 0})
        .Torus({}, shape.look.wheelRadius * 0.7f, shape.look.wheelWidth, 10, 5)
        .At({});
}

void RunningBoards(const CarShape& shape, CarParts& parts) {
    const Vec3 side(shape.look.width / 2 + 0.02f, shape.look.sill - 0.03f, 0);
    parts.body.half.Tint(Of(shape.look.brightwork))
        .Beam(side + kForward * (shape.Axles()[1] + shape.archRadius + 0.1f),
              side + kForward * (shape.frontAxle - shape.archRadius - 0.1f), {0.16f, 0.05f});
}

/// The bed's sides carry the roof's slope on to the tail, with a ribbed cover between them.
void Sails(const CarShape& shape, CarParts& parts) {
    const auto ridge = [&](float back, float across) {
        return Lerp(OnRoof(shape, 1, across), shape.Deck(shape.CoreRear(), across), back);
    };
    const auto side = [&](float back, float up) {
        return Lerp(shape.Deck(Lerp(shape.cabinBack, shape.CoreRear(), back), 1), ridge(back, 1), up);
    };
    const Cuts along = Steps(0, 1, 8);
    parts.body.Patch(side, along, {0, 0.5f, 1}, kPaint);
    parts.body.Patch(ridge, along, {1, 0.8f}, kPaint);
    for (size_t i = 0; i + 1 < along.size(); ++i)
        parts.body.Patch(ridge, {along[i], along[i + 1]}, {0.8f, 0.4f, 0}, i % 2 ? kPlastic : kLining);
}

// Lorries

void Stacks(const CarShape& shape, CarParts& parts) {
    const Vec3 foot(shape.look.width / 2 - 0.14f, shape.look.tail, shape.cabinBack - 0.17f);
    const Vec3 top = WithY(foot, shape.look.roof + 0.3f);
    parts.body.half.Tint(kChrome).Tube({foot, top, top + Vec3(0, 0.14f, -0.14f)}, 0.065f, 6);
    parts.body.half.Tint(kSteel).Cylinder(foot + kUp * 0.2f, foot + kUp * 1.0f, 0.11f, 6);
    for (const float side : {-1.0f, 1.0f}) parts.exhausts.push_back((top + Vec3(0, 0.14f, -0.14f)) * Vec3(side, 1, 1));
}

void FuelTanks(const CarShape& shape, CarParts& parts) {
    const Vec3 side(shape.look.width / 2 - 0.14f, shape.look.sill + 0.24f, 0);
    const float back = shape.Axles()[1] + shape.archRadius + 0.15f;
    const float front = std::min({shape.frontAxle - shape.archRadius - 0.15f, shape.doorBack, back + 1.2f});
    parts.body.half.Tint(kChrome).Cylinder(side + kForward * back, side + kForward * front, 0.27f, 8);
}

void Visor(const CarShape& shape, CarParts& parts) {
    const auto peak = [&](float across, float row) {
        return shape.Windscreen(across, 1) + (row == 0 ? Vec3(0, -0.13f, 0.22f) : kUp * 0.01f);
    };
    parts.body.Patch(peak, {0, 0.5f, 1}, {0, 1}, kPlastic);
    parts.body.Line(peak, {0, 0.5f, 1}, {0, 1}, {}, kPlastic);
}

void CargoBox(const CarShape& shape, CarParts& parts) {
    const Vec3 low(-shape.look.width / 2, shape.look.tail + 0.03f, shape.rear + 0.02f);
    const Vec3 high(shape.look.width / 2, shape.look.roof + 0.38f, shape.cabinBack - 0.32f);
    const Vec3 centre = (low + high) / 2.0f;
    const Vec3 size = high - low;
    parts.body.whole.Tint(Own(0xeceff2)).Cells(0.62f).Box(centre, size);
    parts.body.half.Tint(kPaint).Cells(0.62f).Beam({high.x, centre.y - 0.25f, low.z + 0.05f},
                                                   {high.x, centre.y - 0.25f, high.z - 0.05f}, {0.03f, 0.55f});
    parts.body.whole.Cells(0);
    parts.body.half.Cells(0).Tint(kSteel);
    for (const float x : {0.14f, high.x - 0.02f}) parts.body.half.Box({x, centre.y, low.z}, {0.06f, size.y, 0.06f});
    // The deflector on the cab's roof.
    AddSection(parts.body.whole.Tint(kPaint), OnRoof(shape, 1, 0),
               {{0, -0.05f}, {1.15f, -0.05f}, {0.6f, 0.24f}, {0, 0.38f}},
               shape.coreHalfWidth * shape.look.roofWidth * 1.8f);
}

void Tanker(const CarShape& shape, CarParts& parts) {
    const float radius = shape.coreHalfWidth * 0.78f;
    const float length = shape.cabinBack - shape.rear - 0.45f;
    const Vec3 back(0, shape.look.tail + radius * 0.85f, shape.rear + 0.05f);
    Outline profile{{0, 0}, {radius * 0.7f, 0.07f}};
    for (const float along : Steps(0.25f, length - 0.25f, 4)) profile.emplace_back(radius, along);
    profile.insert(profile.end(), {{radius * 0.7f, length - 0.07f}, {0, length}});
    MeshBuilder& mesh = parts.body.whole.At(back, {90, 0, 0}).Tint(kPaint).Lathe(profile, 12).Tint(kPlastic);
    for (const float along : {0.25f, 0.75f})
        mesh.Lathe({{radius + 0.02f, length * along - 0.07f}, {radius + 0.02f, length * along + 0.07f}}, 12);
    mesh.At({});
    for (const float along : {0.25f, 0.5f, 0.75f})
        AddSpike(mesh, back + Vec3(0, radius - 0.02f, length * along), {0, 0.42f, -0.1f});
}

// The pumpkin event

void Coffin(const CarShape& shape, CarParts& parts) {
    const Outline outline{{0.16f, 0.95f},   {0.33f, 0.45f},  {0.18f, -0.95f},
                          {-0.18f, -0.95f}, {-0.33f, 0.45f}, {-0.16f, 0.95f}};
    const Vec3 centre = OnRoof(shape, 0.55f, 0) + kUp * 0.2f;
    MeshBuilder& mesh = parts.body.whole.Tint(Own(0x6b3a22)).At(centre, {90, 0, 0}).Extrude(outline, 0.24f, 10);
    mesh.Tint(Own(0x8a4d2c)).At(centre + kUp * 0.14f, {90, 0, 0}, {1.1f, 1.04f, 1}).Extrude(outline, 0.05f, 10).At({});
    mesh.Tint(kGold)
        .Box(centre + Vec3(0, 0.17f, 0.15f), {0.06f, 0.02f, 0.8f})
        .Box(centre + Vec3(0, 0.17f, 0.33f), {0.34f, 0.02f, 0.06f});
}

void Lanterns(const CarShape& shape, CarParts& parts) {
    const Vec3 at = shape.Cabin({shape.cabinBack + 0.35f, shape.roofBack + 0.3f}, 1, 0.55f) + kRight * 0.08f;
    parts.body.half.Tint(Own(0x9dff5c)).Cone(at - kUp * 0.1f, at + kUp * 0.08f, 0.05f, 0.08f, 4);
    parts.body.half.Tint(kGold)
        .Cone(at + kUp * 0.08f, at + kUp * 0.2f, 0.1f, 0, 4)
        .Cone(at - kUp * 0.1f, at - kUp * 0.24f, 0.055f, 0, 4);
}

void Plough(const CarShape& shape, CarParts& parts) {
    const float half = shape.look.width / 2 + 0.04f;
    const float top = Lerp(shape.look.bumperTop, shape.look.nose, 0.25f);
    const auto blade = [&](float across, float up) {
        return Vec3(across * half, Lerp(0.2f, top, up),
                    shape.front + 0.04f + (1 - across) * 0.34f + Square(1 - up) * 0.26f);
    };
    const Cuts across = Steps(0, 1, 5);
    for (size_t i = 0; i + 1 < across.size(); ++i)
        parts.frontBumper.Patch(blade, {across[i], across[i + 1]}, {0, 0.5f, 1}, i % 2 ? kPlastic : Own(0xf2b51d));
    parts.frontBumper.Line(blade, across, {0, 0.5f, 1}, {}, kIron);
    for (const float at : {0.2f, 0.6f, 0.95f}) AddSpike(parts.frontBumper.half, blade(at, 0.95f), {0.03f, 0.1f, 0.24f});
}

void Ram(const CarShape& shape, CarParts& parts) {
    const Vec3 end(shape.look.width / 2, shape.look.bumperTop - 0.08f, shape.front + 0.12f);
    parts.frontBumper.half.Tint(kRust).Cells(0.3f).Beam({0, end.y, end.z}, end, {0.14f, 0.2f}).Cells(0);
    for (const float across : {0.18f, 0.54f, 0.9f})
        AddSpike(parts.frontBumper.half, {end.x * across, end.y, end.z + 0.06f}, kForward * 0.36f);
}

void Saws(const CarShape& shape, CarParts& parts) {
    Outline teeth;
    for (int i = 0; i < 20; ++i)
        teeth.push_back(Vec2(Euler(0, 0, static_cast<float>(i / 2) * 36 + static_cast<float>(i % 2) * 4) * kUp) *
                        (i % 2 ? 0.42f : 0.32f));
    const Vec3 hub(shape.coreHalfWidth * 0.58f, shape.look.bumperTop - 0.04f, shape.front + 0.18f);
    MeshBuilder& mesh = parts.frontBumper.half.Tint(kChrome).At(hub, {82, 0, 0}).Extrude(teeth, 0.015f).At({});
    mesh.Tint(kRed).Cylinder(hub - kUp * 0.05f, hub + kUp * 0.06f, 0.1f, 6);
}

void WindowBars(const CarShape& shape, CarParts& parts) {
    const Vec3 off(0, 0.04f, 0.03f);
    for (const float across : {0.15f, 0.75f})
        parts.body.half.Tint(kIron).Beam(shape.Windscreen(across, 0) + off, shape.Windscreen(across, 1) + off,
                                         Vec2(0.03f));
    for (const float up : {0.3f, 0.62f}) {
        parts.door.half.Tint(kIron).Beam(shape.Cabin({shape.cowl, shape.roofFront}, 1.03f, up),
                                         shape.Cabin({shape.doorBack, shape.doorBack}, 1.03f, up), Vec2(0.03f));
    }
}

void Armour(const CarShape& shape, CarParts& parts) {
    const auto plate = [&](CarPart& part, float front, float back, float foot, float head, const Color& color) {
        const auto surface = [&](float station, float level) { return shape.Wall(station, level, 0.025f); };
        const Cuts stations = shape.Stations(shape.SideStation(front), shape.SideStation(back));
        part.Patch(surface, stations, shape.Levels(foot, head), color);
        for (const float station : {stations.front() + 0.05f, stations.back() - 0.05f}) {
            for (const float level : {foot + 0.15f, head - 0.1f})
                AddSpike(part.half, surface(station, level), kRight * 0.1f);
        }
    };
    plate(parts.door, shape.DoorFront() - 0.08f, shape.doorBack + 0.08f, -0.5f, 0.62f, kIron);
    parts.bonnet.Patch([&](float t, float across) { return OnBonnet(shape, t, across) + kUp * 0.015f; },
                       {0.66f, 0.8f, 0.95f}, {0.25f, 0.5f, 0.85f}, kRust);
}

void Blower(const CarShape& shape, CarParts& parts) {
    const Vec3 base = OnBonnet(shape, 0.42f, 0);
    parts.engine.whole.Tint(kSteel)
        .Box(base + kUp * 0.03f, {0.3f, 0.18f, 0.42f})
        .Tint(kChrome)
        .Box(base + Vec3(0, 0.17f, 0.03f), {0.36f, 0.11f, 0.3f});
    for (const float x : {-0.11f, 0.0f, 0.11f})
        parts.engine.whole.Tint(kRed).At(base + Vec3(x, 0.17f, 0.184f), {90, 0, 0}).Ring({}, 0, 0.045f, 6).At({});
}

void SidePipes(const CarShape& shape, CarParts& parts) {
    for (const float back : {0.0f, 0.13f, 0.26f}) {
        const Vec3 foot = shape.Shoulder(shape.SideStation(shape.frontAxle + 0.15f - back), 0.8f);
        parts.body.half.Tint(kChrome).Tube(
            {foot - kUp * 0.03f, foot + Vec3(0.08f, 0.1f, -0.03f), foot + Vec3(0.12f, 0.26f, -0.18f)}, 0.036f, 4);
    }
}

void Crest(const CarShape& shape, CarParts& parts) {
    for (const float back : Steps(0.05f, 0.95f, 3))
        AddSpike(parts.body.whole, OnRoof(shape, back, 0), {0, 0.3f, -0.1f});
}

void Horns(const CarShape& shape, CarParts& parts) {
    const Vec3 root = OnBonnet(shape, 0.93f, 0) + kUp * 0.05f;
    const float size = shape.look.width / 1.9f;
    const Vec3 bend = root + Vec3(0.42f, 0.06f, 0) * size;
    parts.bonnet.half.Tint(kBone)
        .Cone(root, bend, 0.075f * size, 0.055f * size, 5)
        .Cone(bend - kRight * 0.03f, bend + Vec3(0.14f, 0.26f, 0.2f) * size, 0.058f * size, 0, 5);
    parts.bonnet.whole.Tint(kBone).Cone(root - kForward * 0.12f, root + Vec3(0, -0.06f, 0.26f) * size, 0.15f * size,
                                        0.07f * size, 5);
}

void Barrels(const CarShape& shape, CarParts& parts) {
    const Vec3 foot = OnBed(shape, 0.62f, 0.48f) - kUp * 0.25f;
    parts.body.half.Tint(Own(0x7fd12c)).Cylinder(foot, foot + kUp * 0.78f, 0.27f, 8);
    parts.body.half.Tint(kPlastic).At(foot).Lathe({{0.28f, 0.42f}, {0.28f, 0.58f}}, 8).At({});
}

void Rocket(const CarShape& shape, CarParts& parts) {
    const Vec3 nozzle(0, shape.look.tail + 0.34f, shape.rear - 0.12f);
    MeshBuilder& mesh = parts.body.whole.At(nozzle, {90, 0, 0});
    mesh.Tint(kAmber)
        .Lathe({{0, 0.12f}, {0.22f, 0}}, 8)
        .Tint(kIron)
        .Lathe({{0.22f, 0}, {0.15f, 0.25f}, {0.25f, 0.32f}}, 8);
    mesh.Tint(kRed).Lathe({{0.25f, 0.32f}, {0.25f, 0.95f}, {0, 1.35f}}, 8).At({});
    mesh.Tint(kIron).Box(nozzle + Vec3(0, -0.26f, 0.55f), {0.3f, 0.2f, 0.4f});
    parts.exhausts.push_back(nozzle);
}

const std::map<std::string_view, Extra> kExtras = {
    {"rubbing strip", RubbingStrip},
    {"chrome strip", ChromeStrip},
    {"skirts", Skirts},
    {"splitter", Splitter},
    {"wing", Wing},
    {"race wing", RaceWing},
    {"duck tail", DuckTail},
    {"roof spoiler", RoofSpoiler},
    {"scoop", Scoop},
    {"vents", Vents},
    {"sun roof", SunRoof},
    {"ornament", Ornament},
    {"aerial", Aerial},
    {"fins", Fins},
    {"roof rack", RoofRack},
    {"luggage", Luggage},
    {"bull bar", BullBar},
    {"roll bar", RollBar},
    {"roof lamps", RoofLamps},
    {"marker lamps", MarkerLamps},
    {"snorkel", Snorkel},
    {"spare wheel", SpareWheel},
    {"running boards", RunningBoards},
    {"sails", Sails},
    {"stacks", Stacks},
    {"fuel tanks", FuelTanks},
    {"visor", Visor},
    {"cargo box", CargoBox},
    {"tanker", Tanker},
    {"coffin", Coffin},
    {"lanterns", Lanterns},
    {"plough", Plough},
    {"ram", Ram},
    {"saws", Saws},
    {"window bars", WindowBars},
    {"armour", Armour},
    {"blower", Blower},
    {"side pipes", SidePipes},
    {"crest", Crest},
    {"horns", Horns},
    {"barrels", Barrels},
    {"rocket", Rocket},
};

}  // namespace

void AddExtras(const CarShape& shape, CarParts& parts) {
    for (const std::string& name : shape.look.extras) {
        const auto extra = kExtras.find(name);
        if (extra == kExtras.end()) throw std::runtime_error("There is no extra \"" + name + "\" for a car");
        extra->second(shape, parts);
    }
}

}  // namespace content
