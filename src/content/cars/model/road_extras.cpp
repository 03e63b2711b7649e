#include "content/cars/model/extras.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

/// What is bolted to the back goes with the boot lid, where there is one.
CarPart& BackOf(const CarShape& shape, CarParts& parts) {
    return shape.look.back == CarBack::Boot ? parts.boot : parts.body;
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

}  // namespace

Extras RoadExtras() {
    return {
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
    };
}

}  // namespace content
