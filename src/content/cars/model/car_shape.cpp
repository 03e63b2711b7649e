/*
 * Turns a car's measurements into points on its right half, with x to the right, y up and z
 * forward from midway between the front and the rearmost axle. PlanAt places a station on the flat
 * plan and Bend gives it height and curves; Wall, Shoulder and Deck all pass through Bend and
 * agree along their common edges, while Cabin spans from Deck to Roof. The constructor fixes the
 * places along z and then has CutStations list where to cut. Stations and CoreCuts both draw on
 * that list, so wall and core get matching vertices.
 */
#include "content/cars/model/car_shape.h"

#include <numeric>

using namespace engine;

namespace content {

namespace {

constexpr float kShoulder = 0.11f;  ///< Its width, which is also the radius of the plan's corners.
// The length of a quarter circle of the shoulder's radius, about 0.173 m; stations count it as the
// way round a corner.
constexpr float kCorner = kShoulder * kPi / 2;
constexpr float kStepRun = 0.04f;  ///< The length of the drop behind a lorry's cab.
constexpr int kArchSteps = 8;

Cuts Between(const Cuts& cuts, float from, float to) {
    constexpr float kTooNear = 0.012f;
    Cuts inside{from};
    for (const float cut : cuts) {
        // Expects ascending cuts. Dropping near ones avoids sliver cells and also removes the
        // repeated values in _stations: 0.005, 0.5 and 0.995 between 0 and 1 leave 0, 0.5, 1.
        if (cut > inside.back() + kTooNear && cut < to - kTooNear) inside.push_back(cut);
    }
    inside.push_back(to);
    return inside;
}

/// A corner is two straight pieces, as it is in the mesh, so that what is laid on it lies flat.
Vec2 CornerDirection(float share) {
    const Vec2 diagonal(std::sqrt(0.5f));
    return share < 0.5f ? Lerp(Vec2(0, 1), diagonal, share * 2) : Lerp(diagonal, Vec2(1, 0), share * 2 - 1);
}

}  // namespace

Cuts Steps(float from, float to, int count) {
    Cuts cuts;
    for (int i = 0; i < count; ++i) cuts.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    // Added as given rather than interpolated, so the end is exact. With a count of 0 it is the
    // only cut.
    cuts.push_back(to);
    return cuts;
}

Cuts Rows(size_t count) {
    Cuts rows(count);
    std::iota(rows.begin(), rows.end(), 0.0f);
    return rows;
}

// Keeps a reference to `look`, which must outlive the shape. Members are set in the order of their
// declaration, so roofBack has to use -frontAxle, as rearAxle is not set yet.
CarShape::CarShape(const CarLook& look)
    : look(look),
      front(look.wheelbase / 2 + look.frontOverhang),
      frontAxle(look.wheelbase / 2),
      cowl(frontAxle - look.cowl),
      roofFront(cowl - look.screenRun),
      doorBack(cowl - look.door),
      roofBack(-frontAxle - look.rearOverhang + look.deck + look.rearScreenRun),
      cabinBack(roofBack - look.rearScreenRun),
      rearAxle(-frontAxle),
      rear(rearAxle - look.rearOverhang),
      coreHalfWidth(look.width / 2 - kShoulder),
      archRadius(look.wheelRadius + 0.055f),
      _lastStation(2 * (coreHalfWidth + kCorner) + CoreFront() - CoreRear()) {
    CutStations();
}

std::vector<float> CarShape::Axles() const {
    std::vector<float> axles{frontAxle};
    // Further axles stand in front of the rearmost one, with 8 cm between their arches. With an
    // archRadius of 0.4 and rearAxle at -2, two rear axles lie at -1.12 and -2.
    for (int i = look.rearAxles - 1; i >= 0; --i)
        axles.push_back(rearAxle + static_cast<float>(i) * (2 * archRadius + 0.08f));
    return axles;
}

float CarShape::CoreFront() const { return front - kShoulder; }

float CarShape::CoreRear() const { return rear + kShoulder; }

float CarShape::DoorFront() const {
    const bool cabOverAxle = cowl > frontAxle;
    // Behind a front axle the door keeps 10 cm clear of the arch: with the axle at 1.25, an
    // archRadius of 0.4 and the cowl at 0.9, it starts at 0.75.
    return cabOverAxle ? cowl : std::min(cowl, frontAxle - archRadius - 0.1f);
}

float CarShape::ArchAt(float z) const {
    for (const float axle : Axles()) {
        // The extra millimetre keeps an arch's end inside it despite rounding, and the max then
        // keeps the root from going negative. At the very end the height is the wheel's radius,
        // not 0.
        if (std::abs(z - axle) < archRadius + 1e-3f)
            return look.wheelRadius + std::sqrt(std::max(Square(archRadius) - Square(z - axle), 0.0f));
    }
    return 0;
}

float CarShape::WaistAt(float z) const {
    // A round car keeps its height for longer and then falls away.
    const auto eased = [&](float t) { return Lerp(t, t * t * t, 0.2f + 0.6f * look.roundness); };
    // Halfway along the bonnet a car of roundness 0 has dropped 42.5% of the way to the nose, one
    // of roundness 1 only 20%.
    if (z >= cowl) return Lerp(look.waist, look.nose, eased(InverseLerp(cowl, front, z)));
    if (z >= cabinBack) return Lerp(look.waist, look.rearWaist, InverseLerp(cowl, cabinBack, z));
    const float behindStep = look.rearWaist - look.step * InverseLerp(cabinBack, cabinBack - kStepRun, z);
    return Lerp(behindStep, look.tail, eased(InverseLerp(cabinBack, rear, z)));
}

float CarShape::HalfWidthAt(float z) const {
    const float taper = (z > 0 ? 0.12f : 0.09f) * look.roundness;
    return look.width / 2 * (1 - taper * Square(Overhang(z)));
}

// Holds for the straight side between the corners. Stations grow as z falls, so the front of a
// span has the smaller one.
float CarShape::SideStation(float z) const { return coreHalfWidth + kCorner + CoreFront() - z; }

// Undoes the height that Bend gives a level, leaving out the crown, which is 0 along the sides.
// With the sill at 0.25 and the bumper's top at 0.55, a y of 0.4 is level -0.5.
float CarShape::LevelOf(float station, float y) const {
    const float above = y - look.bumperTop;
    return above / (above < 0 ? look.bumperTop - look.sill : WaistAt(ZOf(station)) - look.bumperTop);
}

Cuts CarShape::Stations(float from, float to) const { return Between(_stations, from, to); }

Cuts CarShape::CoreCuts(float back, float front) const {
    Cuts cuts = Stations(SideStation(front), SideStation(back));
    // SideStation(z) is SideStation(0) - z, so this turns stations back into z. They then run from
    // front to back, hence the reversal.
    for (float& cut : cuts) cut = SideStation(0) - cut;
    std::ranges::reverse(cuts);
    return cuts;
}

Cuts CarShape::Levels(float from, float to) const {
    // Counted from the waist at the windscreen, not the local height, so the rows run through at
    // the same levels along the whole car.
    Cuts levels = Steps(0, 1, std::clamp(RoundToInt((look.waist - look.bumperTop) / 0.17f), 2, 4));
    levels.insert(levels.begin(), -0.65f);
    return Between(levels, from, to);
}

Vec3 CarShape::Wall(float station, float level, float out) const {
    // A ring of 1 is kShoulder away from the core, so 0.011 m out is ring 1.1.
    return Bend(PlanAt(station, 1 + out / kShoulder), level, 0);
}

Vec3 CarShape::Shoulder(float station, float inward) const {
    // Round cars bulge toward a quarter ellipse; square ones keep a flat chamfer.
    const float bulge = inward * (1 - inward) * (0.5f + 0.4f * look.roundness);
    // At `inward` 0 this is the wall's upper edge, and at 1 it has the ring and lift of Deck's
    // edge. The bulge vanishes at both, so a change to it opens no gap.
    return Bend(PlanAt(station, 1 - inward + bulge), 1, (inward + bulge) * (0.03f + 0.04f * look.roundness));
}

Vec3 CarShape::Deck(float z, float across) const {
    Vec3 point = Bend({across * coreHalfWidth, z}, 1, 0.03f + 0.04f * look.roundness);
    // The windscreen's foot is bowed forward, and the bonnet's edge with it.
    const float nearCowl = z > cowl ? InverseLerp(CoreFront(), cowl, z) : InverseLerp(cowl - 0.5f, cowl, z);
    // The limit of a third of the bonnet's length keeps cuts on a short bonnet from being pushed
    // past one another.
    const float bow = std::min(0.03f + 0.17f * look.roundness, (CoreFront() - cowl) / 3);
    point.z += bow * nearCowl * (1 - Square(across));
    return point;
}

Vec3 CarShape::Roof(float z, float across) const {
    const float back = InverseLerp(roofFront, roofBack, z);
    const float fromMiddle = 2 * back - 1;
    const float dome = (0.015f + 0.06f * look.roundness) * (Square(across) + Square(Square(across))) / 2 +
                       0.06f * look.roundness * Square(fromMiddle);
    // Pushes the middle of the front edge forward and that of the rear edge back, by 5 cm at
    // roundness 0.5, and leaves the sides alone.
    const float bow = -0.1f * look.roundness * fromMiddle * (1 - Square(across));
    return {across * coreHalfWidth * look.roofWidth, look.roof - look.roofFall * back - dome, z + bow};
}

Vec3 CarShape::Cabin(const Upright& upright, float across, float up) const {
    // Zero at the waist and the roof, so the cabin still meets Deck and Roof there.
    const float bulge = up * (1 - up) * look.roundness;
    return Lerp(Deck(upright.foot, across), Roof(upright.head, across), up) + Vec3(0.07f * across, 0.14f, 0) * bulge;
}

Vec2 CarShape::PlanAt(float station, float ring) const {
    const bool nearTail = station > _lastStation / 2;
    // The tail half is measured back from the tail's middle, so both ends share one calculation.
    // For a width of 1.7 and CoreFront at 1.94, station 2 is 1.087 m down the side: x 0.85, z
    // 0.853.
    const float round = nearTail ? _lastStation - station : station;
    const Vec2 onCore(std::min(round, coreHalfWidth), std::max(round - coreHalfWidth - kCorner, 0.0f));
    const Vec2 outward = CornerDirection(Clamp01((round - coreHalfWidth) / kCorner)) * (kShoulder * ring);
    return {onCore.x + outward.x, nearTail ? CoreRear() + onCore.y - outward.y : CoreFront() - onCore.y + outward.y};
}

Vec3 CarShape::Bend(Vec2 plan, float level, float lift) const {
    const float above = std::max(level, 0.0f);
    const float below = std::max(-level, 0.0f);
    const float halfWidth =
        HalfWidthAt(plan.y) - (0.02f + 0.025f * look.roundness) * Square(above) - 0.05f * Square(below);

    const float sideways = plan.x / (look.width / 2);
    const float overhang = plan.y > 0 ? look.frontOverhang : look.rearOverhang;
    const float sweep = (plan.y > 0 ? 0.5f : 0.3f) * std::min(overhang - archRadius, 0.55f) * look.roundness;
    const float lean = (plan.y > 0 ? look.noseLean : look.tailLean) * above * Lerp(1, above, look.roundness / 2);
    // Overhang is 0 between the outer ends of the arches, so doors, arches and cabin keep their z
    // there, and only the nose and tail are pulled in.
    const float pulledIn =
        (lean + 0.06f * Square(below) + sweep * Square(sideways) * Lerp(0.6f, 1, sideways)) * Overhang(plan.y);

    const float crown = (0.01f + 0.04f * look.roundness) * std::max(1 - Square(plan.x / coreHalfWidth), 0.0f);
    const float y =
        look.bumperTop + above * (WaistAt(plan.y) + crown - look.bumperTop) - below * (look.bumperTop - look.sill);
    return {sideways * halfWidth, y + lift, plan.y - Sign(plan.y) * pulledIn};
}

float CarShape::Overhang(float z) const {
    return z > 0 ? InverseLerp(frontAxle + archRadius, front, z) : InverseLerp(rearAxle - archRadius, rear, z);
}

void CarShape::CutStations() {
    Cuts keys;
    // The middle of each corner is a key because its two straight pieces meet there.
    for (const float fromEnd : {0.0f, coreHalfWidth, coreHalfWidth + kCorner / 2, coreHalfWidth + kCorner})
        keys.insert(keys.end(), {fromEnd, TailStation(fromEnd)});
    // Panels end at these places, so the wall needs cuts there.
    for (const float z : {cowl, DoorFront(), doorBack, cabinBack}) keys.push_back(SideStation(z));
    if (look.step > 0) keys.push_back(SideStation(cabinBack - kStepRun));
    for (const float axle : Axles()) {
        // Equal angles rather than equal lengths set the cuts closer together near an arch's ends,
        // where it is steepest.
        for (const float angle : Steps(0, kPi, kArchSteps))
            keys.push_back(SideStation(axle + archRadius * std::cos(angle)));
    }
    std::ranges::sort(keys);

    // Vertices stand about a hand apart, and a little further on a long car.
    const float spacing = std::max(0.21f, (front - rear) * 0.05f);
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const bool acrossAnEnd = i == 0 || i + 2 == keys.size();
        // Keys may coincide, as cowl and DoorFront do on a cab over the axle; the gap then gives 0
        // steps and a single cut. A gap of 0.5 at a spacing of 0.21 gives 3 steps.
        const Cuts filled = Steps(keys[i], keys[i + 1], acrossAnEnd ? 4 : CeilToInt((keys[i + 1] - keys[i]) / spacing));
        _stations.insert(_stations.end(), filled.begin(), filled.end());
    }
}

}  // namespace content
