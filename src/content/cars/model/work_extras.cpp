/*
 * Adds practical equipment to a car's meshes: bars, lamps, tanks, a cargo box and the like. Each
 * function takes its positions from the CarShape and appends to the builders in CarParts, with one
 * side drawn in `half` and complete or one-sided pieces in `whole`. WorkExtras hands the functions
 * out paired with their names. Builder settings persist between calls, so a function that sets a
 * frame or Cells puts it back before the next piece.
 */
#include "content/cars/model/extras.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

constexpr Color kLampLens = Own(0xfff3c4);

// The housing widens forward from 0.6 of the radius to the full radius at `at`. The lens is a disc
// turned to face forward, 0.004 ahead of the rim so that the two do not coincide.
void AddSpotLamp(MeshBuilder& mesh, const Vec3& at, float radius) {
    mesh.Tint(kPlastic).Cone(at - kForward * 0.09f, at, radius * 0.6f, radius, 8);
    mesh.Tint(kLampLens).At(at + kForward * 0.004f, {90, 0, 0}).Ring({}, 0, radius * 0.82f, 8).At({});
}

void BullBar(const CarShape& shape, CarParts& parts) {
    const float z = shape.front + 0.13f;
    const float x = shape.coreHalfWidth * 0.55f;
    const float top = shape.look.nose - 0.06f;
    const float low = shape.look.sill + 0.08f;
    MeshBuilder& mesh = parts.frontBumper.half.Tint(Of(shape.look.brightwork));
    // The tube comes out from the car, climbs, and cuts the corner by 0.08 before it runs in to x
    // = 0, where it meets its other half.
    mesh.Tube({{x, low, z - 0.15f}, {x, low + 0.08f, z}, {x, top - 0.08f, z}, {x - 0.08f, top, z}, {0, top, z}}, 0.035f,
              5);
    mesh.Cylinder({0, shape.look.bumperTop, z}, {x, shape.look.bumperTop, z}, 0.028f, 5);
}

void RollBar(const CarShape& shape, CarParts& parts) {
    const Vec3 foot = OnBed(shape, 0.06f, 1);
    const Vec3 top(foot.x - 0.16f, shape.look.roof + 0.02f, foot.z - 0.05f);
    MeshBuilder& mesh = parts.body.half.Tint(Of(shape.look.brightwork));
    // The point 0.09 out and 0.1 down from the top bevels the corner between post and crossbar.
    // The stay below starts close to that point, so move them together.
    mesh.Tube({foot, top + Vec3(0.09f, -0.1f, 0), top, {0, top.y, top.z}}, 0.04f, 5);
    mesh.Cylinder(top + Vec3(0.08f, -0.1f, 0), OnBed(shape, 0.6f, 1), 0.035f, 5);
}

void RoofLamps(const CarShape& shape, CarParts& parts) {
    // With a radius of 0.09 and a lift of 0.08 the lamp dips about 0.01 into the roof, so it does
    // not float.
    for (const float across : {0.24f, 0.72f})
        AddSpotLamp(parts.body.half, OnRoof(shape, 0.1f, across) + kUp * 0.08f, 0.09f);
}

void MarkerLamps(const CarShape& shape, CarParts& parts) {
    for (const float across : {0.2f, 0.7f})
        parts.body.half.Tint(kAmber).Box(OnRoof(shape, 0.08f, across) + kUp * 0.02f, {0.09f, 0.045f, 0.1f});
}

void Snorkel(const CarShape& shape, CarParts& parts) {
    // The 0.04 offset from the wall equals the tube's radius, so the pipe rests against the body.
    // It goes into `whole` and so appears on one side only.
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
    // Axles() must hold at least two entries here. With axles at 1.3 and -1.3 and an arch radius
    // of 0.4, the board runs from -0.8 to 0.8, clear of both arches.
    const Vec3 side(shape.look.width / 2 + 0.02f, shape.look.sill - 0.03f, 0);
    parts.body.half.Tint(Of(shape.look.brightwork))
        .Beam(side + kForward * (shape.Axles()[1] + shape.archRadius + 0.1f),
              side + kForward * (shape.frontAxle - shape.archRadius - 0.1f), {0.16f, 0.05f});
}

/// The bed's sides carry the roof's slope on to the tail, with a ribbed cover between them.
void Sails(const CarShape& shape, CarParts& parts) {
    // Back 0 is the roof's rear edge and back 1 the deck at the rear of the core; the straight
    // blend between them is the slope.
    const auto ridge = [&](float back, float across) {
        return Lerp(OnRoof(shape, 1, across), shape.Deck(shape.CoreRear(), across), back);
    };
    // At up = 1 this returns ridge(back, 1), so side and ridge share an edge without a gap. At
    // back = 1 both ends are the same deck point, and the side tapers to nothing.
    const auto side = [&](float back, float up) {
        return Lerp(shape.Deck(Lerp(shape.cabinBack, shape.CoreRear(), back), 1), ridge(back, 1), up);
    };
    const Cuts along = Steps(0, 1, 8);
    parts.body.Patch(side, along, {0, 0.5f, 1}, kPaint);
    parts.body.Patch(ridge, along, {1, 0.8f}, kPaint);
    // The cover takes over at 0.8, where the painted strip ends, and changes colour from strip to
    // strip to look ribbed.
    for (size_t i = 0; i + 1 < along.size(); ++i)
        parts.body.Patch(ridge, {along[i], along[i + 1]}, {0.8f, 0.4f, 0}, i % 2 ? kPlastic : kLining);
}

void Stacks(const CarShape& shape, CarParts& parts) {
    const Vec3 foot(shape.look.width / 2 - 0.14f, shape.look.tail, shape.cabinBack - 0.17f);
    const Vec3 top = WithY(foot, shape.look.roof + 0.3f);
    parts.body.half.Tint(kChrome).Tube({foot, top, top + Vec3(0, 0.14f, -0.14f)}, 0.065f, 6);
    parts.body.half.Tint(kSteel).Cylinder(foot + kUp * 0.2f, foot + kUp * 1.0f, 0.11f, 6);
    // The mesh is drawn for one side, but exhaust points are listed for both, so x is multiplied
    // by -1 and 1. The offset must match the tube's last point.
    for (const float side : {-1.0f, 1.0f}) parts.exhausts.push_back((top + Vec3(0, 0.14f, -0.14f)) * Vec3(side, 1, 1));
}

void FuelTanks(const CarShape& shape, CarParts& parts) {
    const Vec3 side(shape.look.width / 2 - 0.14f, shape.look.sill + 0.24f, 0);
    const float back = shape.Axles()[1] + shape.archRadius + 0.15f;
    // The nearest of three limits wins: the front arch, the door's back edge, or a length of 1.2.
    // With back at -1.15, the arch limit at 0.95 and the door at 0.1, the tank ends at 0.05.
    const float front = std::min({shape.frontAxle - shape.archRadius - 0.15f, shape.doorBack, back + 1.2f});
    parts.body.half.Tint(kChrome).Cylinder(side + kForward * back, side + kForward * front, 0.27f, 8);
}

void Visor(const CarShape& shape, CarParts& parts) {
    // Row 0 is the free edge, lower and 0.22 ahead; any other row gets the edge at the
    // windscreen's top. A row between 0 and 1 would not be a blend of the two.
    const auto peak = [&](float across, float row) {
        return shape.Windscreen(across, 1) + (row == 0 ? Vec3(0, -0.13f, 0.22f) : kUp * 0.01f);
    };
    parts.body.Patch(peak, {0, 0.5f, 1}, {0, 1}, kPlastic);
    parts.body.Line(peak, {0, 0.5f, 1}, {0, 1}, {}, kPlastic);
}

void CargoBox(const CarShape& shape, CarParts& parts) {
    // Two opposite corners define the box. Low must stay below high on each axis, or size turns
    // negative.
    const Vec3 low(-shape.look.width / 2, shape.look.tail + 0.03f, shape.rear + 0.02f);
    const Vec3 high(shape.look.width / 2, shape.look.roof + 0.38f, shape.cabinBack - 0.32f);
    const Vec3 centre = (low + high) / 2.0f;
    const Vec3 size = high - low;
    parts.body.whole.Tint(Own(0xeceff2)).Cells(0.62f).Box(centre, size);
    parts.body.half.Tint(kPaint).Cells(0.62f).Beam({high.x, centre.y - 0.25f, low.z + 0.05f},
                                                   {high.x, centre.y - 0.25f, high.z - 0.05f}, {0.03f, 0.55f});
    // Both builders had Cells set to 0.62 above, so both are reset before the posts and the
    // deflector are added.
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
    // The tank starts 0.05 ahead of the rear, so taking off 0.45 leaves 0.4 between its front end
    // and the cabin.
    const float length = shape.cabinBack - shape.rear - 0.45f;
    const Vec3 back(0, shape.look.tail + radius * 0.85f, shape.rear + 0.05f);
    Outline profile{{0, 0}, {radius * 0.7f, 0.07f}};
    // The full radius runs from 0.25 to length - 0.25, between two domed ends that mirror each
    // other. The length must exceed 0.5 for these steps to run forward.
    for (const float along : Steps(0.25f, length - 0.25f, 2)) profile.emplace_back(radius, along);
    profile.insert(profile.end(), {{radius * 0.7f, length - 0.07f}, {0, length}});
    MeshBuilder& mesh = parts.body.whole.At(back, {90, 0, 0}).Tint(kPaint).Lathe(profile, 12).Tint(kPlastic);
    // The bands stand 0.02 proud of the tank and are 0.14 wide: at length 4 the first spans 0.93
    // to 1.07.
    for (const float along : {0.25f, 0.75f})
        mesh.Lathe({{radius + 0.02f, length * along - 0.07f}, {radius + 0.02f, length * along + 0.07f}}, 12);
    // The spikes are placed in car coordinates, so the tank's turned frame has to be dropped
    // first.
    mesh.At({});
    for (const float along : {0.25f, 0.5f, 0.75f})
        AddSpike(mesh, back + Vec3(0, radius - 0.02f, length * along), {0, 0.42f, -0.1f});
}

}  // namespace

Extras WorkExtras() {
    return {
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
    };
}

}  // namespace content
