/*
 * Adds showy attachments to a car's meshes, from roof ornaments to weapons on the bumper. Each
 * function asks the CarShape for points on the body and appends geometry there to the matching
 * part in CarParts, so the same extra follows cars of different sizes. Work in a part's `half`
 * builder describes one side, while `whole` takes pieces that are complete as given. Tint, At and
 * Cells stay in force on a builder, which is why frames are set back with At({}) before car
 * coordinates are used again.
 */
#include "content/cars/model/extras.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

void Coffin(const CarShape& shape, CarParts& parts) {
    // The quarter turn about x below lays this outline flat with its y pointing forward, so the
    // widest points, at y 0.45, lie toward the front.
    const Outline outline{{0.16f, 0.95f},   {0.33f, 0.45f},  {0.18f, -0.95f},
                          {-0.18f, -0.95f}, {-0.33f, 0.45f}, {-0.16f, 0.95f}};
    const Vec3 centre = OnRoof(shape, 0.55f, 0) + kUp * 0.2f;
    MeshBuilder& mesh = parts.body.whole.Tint(Own(0x6b3a22)).At(centre, {90, 0, 0}).Extrude(outline, 0.24f, 10);
    // The lid overhangs the box: a scale of 1.1 takes the half width from 0.33 to 0.363. The
    // closing At({}) is needed because the gold bars are placed in car coordinates.
    mesh.Tint(Own(0x8a4d2c)).At(centre + kUp * 0.14f, {90, 0, 0}, {1.1f, 1.04f, 1}).Extrude(outline, 0.05f, 10).At({});
    mesh.Tint(kGold)
        .Box(centre + Vec3(0, 0.17f, 0.15f), {0.06f, 0.02f, 0.8f})
        .Box(centre + Vec3(0, 0.17f, 0.33f), {0.34f, 0.02f, 0.06f});
}

void Lanterns(const CarShape& shape, CarParts& parts) {
    const Vec3 at = shape.Cabin({shape.cabinBack + 0.35f, shape.roofBack + 0.3f}, 1, 0.55f) + kRight * 0.08f;
    // The glass ends at -0.1 and +0.08, exactly where the two gold cones start. Those are a little
    // wider there, so they overlap its rims.
    parts.body.half.Tint(Own(0x9dff5c)).Cone(at - kUp * 0.1f, at + kUp * 0.08f, 0.05f, 0.08f, 4);
    parts.body.half.Tint(kGold)
        .Cone(at + kUp * 0.08f, at + kUp * 0.2f, 0.1f, 0, 4)
        .Cone(at - kUp * 0.1f, at - kUp * 0.24f, 0.055f, 0, 4);
}

void Plough(const CarShape& shape, CarParts& parts) {
    const float half = shape.look.width / 2 + 0.04f;
    const float top = Lerp(shape.look.bumperTop, shape.look.nose, 0.25f);
    // Across runs from 0 at the middle to 1 at the side, up from 0 at the foot to 1 at the top.
    // The middle of the foot is 0.04 + 0.34 + 0.26 = 0.64 ahead of the car's front and the top
    // corner only 0.04, which gives a wedge with a foot that curls forward.
    const auto blade = [&](float across, float up) {
        return Vec3(across * half, Lerp(0.2f, top, up),
                    shape.front + 0.04f + (1 - across) * 0.34f + Square(1 - up) * 0.26f);
    };
    const Cuts across = Steps(0, 1, 5);
    // One strip for each pair of neighbouring cuts, in alternating colours. Writing i + 1 < size
    // also keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < across.size(); ++i)
        parts.frontBumper.Patch(blade, {across[i], across[i + 1]}, {0, 0.5f, 1}, i % 2 ? kPlastic : Own(0xf2b51d));
    parts.frontBumper.Line(blade, across, {0, 0.5f, 1}, {}, kIron);
    for (const float at : {0.3f, 0.9f}) AddSpike(parts.frontBumper.half, blade(at, 0.95f), {0.03f, 0.1f, 0.24f});
}

void Ram(const CarShape& shape, CarParts& parts) {
    const Vec3 end(shape.look.width / 2, shape.look.bumperTop - 0.08f, shape.front + 0.12f);
    // The beam starts at x = 0 so that it meets its other half there. Cells goes back to 0 because
    // other pieces share this builder.
    parts.frontBumper.half.Tint(kRust).Cells(0.3f).Beam({0, end.y, end.z}, end, {0.14f, 0.2f}).Cells(0);
    for (const float across : {0.18f, 0.54f, 0.9f})
        AddSpike(parts.frontBumper.half, {end.x * across, end.y, end.z + 0.06f}, kForward * 0.36f);
}

void Saws(const CarShape& shape, CarParts& parts) {
    Outline teeth;
    // Two points make a tooth, ten teeth in all. For i = 6 the point is at 108 degrees and radius
    // 0.32, for i = 7 at 112 degrees and 0.42; the next is back at 0.32 at 144 degrees. The rise
    // is steep and the fall long, like a ratchet.
    for (int i = 0; i < 20; ++i)
        teeth.push_back(Vec2(Euler(0, 0, static_cast<float>(i / 2) * 36 + static_cast<float>(i % 2) * 4) * kUp) *
                        (i % 2 ? 0.42f : 0.32f));
    const Vec3 hub(shape.coreHalfWidth * 0.58f, shape.look.bumperTop - 0.04f, shape.front + 0.18f);
    // At 90 degrees the blade would lie level; 82 tips it by 8. The hub is added after At({}) and
    // stays upright.
    MeshBuilder& mesh = parts.frontBumper.half.Tint(kChrome).At(hub, {82, 0, 0}).Extrude(teeth, 0.015f).At({});
    mesh.Tint(kRed).Cylinder(hub - kUp * 0.05f, hub + kUp * 0.06f, 0.1f, 6);
}

void WindowBars(const CarShape& shape, CarParts& parts) {
    const Vec3 off(0, 0.04f, 0.03f);
    for (const float across : {0.15f, 0.75f})
        parts.body.half.Tint(kIron).Beam(shape.Windscreen(across, 0) + off, shape.Windscreen(across, 1) + off,
                                         Vec2(0.03f));
    // These bars go into the door's part, unlike the windscreen's, and 1.03 across holds them just
    // outside the cabin's side.
    for (const float up : {0.3f, 0.62f}) {
        parts.door.half.Tint(kIron).Beam(shape.Cabin({shape.cowl, shape.roofFront}, 1.03f, up),
                                         shape.Cabin({shape.doorBack, shape.doorBack}, 1.03f, up), Vec2(0.03f));
    }
}

void Armour(const CarShape& shape, CarParts& parts) {
    const auto plate = [&](CarPart& part, float front, float back, float foot, float head, const Color& color) {
        // Plate and spikes both use this surface, 0.025 off the wall, so the spikes stay rooted if
        // the offset changes.
        const auto surface = [&](float station, float level) { return shape.Wall(station, level, 0.025f); };
        const Cuts stations = shape.Stations(shape.SideStation(front), shape.SideStation(back));
        part.Patch(surface, stations, shape.Levels(foot, head), color);
        for (const float station : {stations.front() + 0.05f, stations.back() - 0.05f}) {
            for (const float level : {foot + 0.15f, head - 0.1f})
                AddSpike(part.half, surface(station, level), kRight * 0.1f);
        }
    };
    // Forward is positive, so taking 0.08 from the front and adding it at the back shortens the
    // plate at both ends. Its spikes sit at levels -0.5 + 0.15 = -0.35 and 0.62 - 0.1 = 0.52.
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
    // The chrome box's front face is at 0.03 + 0.15 = 0.18, so the discs at 0.184 lie just ahead
    // of it instead of in its plane.
    for (const float x : {-0.11f, 0.0f, 0.11f})
        parts.engine.whole.Tint(kRed).At(base + Vec3(x, 0.17f, 0.184f), {90, 0, 0}).Ring({}, 0, 0.045f, 6).At({});
}

void SidePipes(const CarShape& shape, CarParts& parts) {
    for (const float back : {0.0f, 0.13f, 0.26f}) {
        // The foot is looked up anew for each pipe, so the row follows the body's curve. The tube
        // starts 0.03 lower to hide its end.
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
    // The horns are drawn for a car 1.9 wide, where size is 1, and grow or shrink with the width.
    const float size = shape.look.width / 1.9f;
    const Vec3 bend = root + Vec3(0.42f, 0.06f, 0) * size;
    parts.bonnet.half.Tint(kBone)
        .Cone(root, bend, 0.075f * size, 0.055f * size, 5)
        .Cone(bend - kRight * 0.03f, bend + Vec3(0.14f, 0.26f, 0.2f) * size, 0.058f * size, 0, 5);
    parts.bonnet.whole.Tint(kBone).Cone(root - kForward * 0.12f, root + Vec3(0, -0.06f, 0.26f) * size, 0.15f * size,
                                        0.07f * size, 5);
}

void Barrels(const CarShape& shape, CarParts& parts) {
    // The barrel starts 0.25 below the bed point and is 0.78 high, so 0.53 of it rises above that
    // point.
    const Vec3 foot = OnBed(shape, 0.62f, 0.48f) - kUp * 0.25f;
    parts.body.half.Tint(Own(0x7fd12c)).Cylinder(foot, foot + kUp * 0.78f, 0.27f, 8);
    parts.body.half.Tint(kPlastic).At(foot).Lathe({{0.28f, 0.42f}, {0.28f, 0.58f}}, 8).At({});
}

void Rocket(const CarShape& shape, CarParts& parts) {
    const Vec3 nozzle(0, shape.look.tail + 0.34f, shape.rear - 0.12f);
    // In this frame height runs forward from the nozzle. The profiles share their end points, such
    // as {0.25f, 0.32f}, to join without gaps, and the last one must restore the frame before the
    // box is placed.
    MeshBuilder& mesh = parts.body.whole.At(nozzle, {90, 0, 0});
    mesh.Tint(kAmber)
        .Lathe({{0, 0.12f}, {0.22f, 0}}, 8)
        .Tint(kIron)
        .Lathe({{0.22f, 0}, {0.15f, 0.25f}, {0.25f, 0.32f}}, 8);
    mesh.Tint(kRed).Lathe({{0.25f, 0.32f}, {0.25f, 0.95f}, {0, 1.35f}}, 8).At({});
    mesh.Tint(kIron).Box(nozzle + Vec3(0, -0.26f, 0.55f), {0.3f, 0.2f, 0.4f});
    parts.exhausts.push_back(nozzle);
}

}  // namespace

// The functions above are local to this source, so an extra can be reached from outside only
// through its entry here.
Extras WildExtras() {
    return {
        {"coffin", Coffin}, {"lanterns", Lanterns}, {"plough", Plough},
        {"ram", Ram},       {"saws", Saws},         {"window bars", WindowBars},
        {"armour", Armour}, {"blower", Blower},     {"side pipes", SidePipes},
        {"crest", Crest},   {"horns", Horns},       {"barrels", Barrels},
        {"rocket", Rocket},
    };
}

}  // namespace content
