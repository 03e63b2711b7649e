#include "content/cars/model/car_parts.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

// How far each layer of trim stands off the wall.
constexpr float kBacking = 0.007f;
constexpr float kInlay = 0.014f;
constexpr float kFace = 0.021f;

/// An area of the nose or the tail: metres round from its middle, and levels. Its edges may slope.
struct Area {
    float inner, outer;
    float foot, head;
    float footRise = 0, headRise = 0;  ///< How much higher each edge is at the outer end.

    Area Grown(float metres, float levels) const {
        return {std::max(inner - metres, 0.0f), outer + metres, foot - levels,
                std::min(head + levels, 1.0f),  footRise,       headRise};
    }
    /// The part between two shares of its width.
    Area Slice(float from, float to) const {
        return {Lerp(inner, outer, from), Lerp(inner, outer, to), foot + footRise * from,
                head + headRise * from,   footRise * (to - from), headRise * (to - from)};
    }
};

/// The nose or the tail.
struct End {
    const CarShape& shape;
    bool isTail;

    float Station(float round) const { return isTail ? shape.TailStation(round) : round; }
    Vec3 At(float round, float level, float out) const { return shape.Wall(Station(round), level, out); }
    Vec3 Outward() const { return isTail ? -kForward : kForward; }
    /// Levels to the metre.
    float LevelScale() const { return 1 / ((isTail ? shape.look.tail : shape.look.nose) - shape.look.bumperTop); }
    Cuts Stations(float inner, float outer) const {
        return isTail ? shape.Stations(Station(outer), Station(inner)) : shape.Stations(inner, outer);
    }

    void Lay(CarPart& part, const Area& area, float out, const Color& color) const {
        const auto surface = [&](float station, float up) {
            const float along = InverseLerp(Station(area.inner), Station(area.outer), station);
            return shape.Wall(station, Lerp(area.foot + area.footRise * along, area.head + area.headRise * along, up),
                              out);
        };
        part.Patch(surface, Stations(area.inner, area.outer), Steps(0, 1, area.head - area.foot > 0.62f ? 2 : 1),
                   color);
    }

    /// A lens with the recess that shows once it is broken.
    void LayLamp(CarPart& body, CarPart& lamp, const Area& area, const Color& shade = kWhite) const {
        Lay(body, area.Grown(0.012f, 0.012f * LevelScale()), kBacking, kVoid);
        Lay(lamp, area, kInlay, shade);
    }

    void AddRoundLamp(CarPart& body, CarPart& lamp, float round, float level, float radius) const {
        const Vec3 seat = At(round, level, 0);
        const Vec3 face = seat + Outward() * (0.035f + radius * 0.25f * shape.look.roundness);
        body.half.Tint(shape.look.brightwork == CarTrim::Chrome ? kChrome : kPlastic)
            .Cylinder(seat - Outward() * 0.08f, face, radius * 1.18f, 10);
        lamp.half.Tint(kWhite).Cone(face, face + Outward() * 0.025f, radius, radius * 0.55f, 10);
    }
};

/// The band that the lamps stand in: of a hand's height, and near the top except on a lorry's face.
Area LampBand(const End& end, float inner, float outer, float height) {
    const float levels = std::min(height * end.LevelScale(), 0.68f);
    const float head = end.LevelScale() < 1.5f ? 0.08f + levels : 0.88f;
    return {inner, outer, head - levels, head};
}

float GrilleHalfWidth(const CarShape& shape) { return shape.coreHalfWidth * shape.look.grilleWidth; }

/// A pale housing with two bright lenses in it.
void LayHeadLamp(const End& nose, CarParts& parts, const Area& area) {
    nose.LayLamp(parts.body, parts.headLamp, area, Color::Hex(0x8ea3bd));
    const float margin = (area.head - area.foot) * 0.17f;
    for (const float at : {0.08f, 0.54f})
        nose.Lay(parts.headLamp, area.Slice(at, at + 0.38f).Grown(0, -margin), kFace, kWhite);
}

void AddHeadLamps(const End& nose, CarParts& parts) {
    const CarLook& look = nose.shape.look;
    const float corner = nose.shape.coreHalfWidth;
    const float inner = std::min(GrilleHalfWidth(nose.shape) + 0.05f, corner - 0.2f);
    Area band = LampBand(nose, inner, corner + 0.02f, look.headLamps == LampShape::Tall ? 0.27f : 0.15f);
    const float middle = (band.foot + band.head) / 2;
    const float radius = (band.head - band.foot) / nose.LevelScale() * 0.56f;
    Area turn{corner + 0.045f, corner + 0.2f, Lerp(band.foot, band.head, 0.15f), Lerp(band.foot, band.head, 0.85f)};

    switch (look.headLamps) {
        case LampShape::Twin:
            nose.AddRoundLamp(parts.body, parts.headLamp, corner - 0.07f - radius * 2.1f, middle, radius * 0.85f);
            nose.AddRoundLamp(parts.body, parts.headLamp, corner - 0.06f, middle, radius * 0.85f);
            break;
        case LampShape::Round:
            nose.AddRoundLamp(parts.body, parts.headLamp, corner - 0.09f, middle, radius * 1.15f);
            break;
        case LampShape::Slant:
            band = {inner, corner + 0.24f, 0.3f, 0.72f, 0.3f, 0.24f};
            LayHeadLamp(nose, parts, band.Slice(0, 0.72f));
            turn = band.Slice(0.75f, 1);
            break;
        case LampShape::Bar:
            band = {0, corner + 0.02f, 0.78f, 0.93f};
            turn.foot = band.foot;
            turn.head = band.head;
            nose.LayLamp(parts.body, parts.headLamp, band);
            break;
        default: LayHeadLamp(nose, parts, band);
    }
    nose.LayLamp(parts.body, parts.turnLamps, turn);
}

void AddTailLamps(const End& tail, CarParts& parts) {
    const float corner = tail.shape.coreHalfWidth;
    const LampShape kind = tail.shape.look.tailLamps;
    Area band = LampBand(tail, corner * 0.53f, corner + 0.14f, 0.16f);
    if (kind == LampShape::Tall) {
        const auto stack = [&](float foot, float head) { return Area{corner + 0.02f, corner + 0.19f, foot, head}; };
        tail.LayLamp(parts.body, parts.reverseLamps, stack(0.14f, 0.28f));
        tail.LayLamp(parts.body, parts.turnLamps, stack(0.3f, 0.44f));
        return tail.LayLamp(parts.body, parts.brakeLamps, stack(0.46f, 0.92f));
    }
    if (kind == LampShape::Round || kind == LampShape::Twin) {
        const float level = Lerp(band.foot, band.head, 0.45f);
        tail.AddRoundLamp(parts.body, parts.brakeLamps, corner - 0.06f, level, 0.075f);
        if (kind == LampShape::Twin) tail.AddRoundLamp(parts.body, parts.brakeLamps, corner - 0.25f, level, 0.065f);
        tail.LayLamp(parts.body, parts.turnLamps, {corner + 0.07f, corner + 0.2f, level - 0.1f, level + 0.1f});
        return tail.LayLamp(parts.body, parts.reverseLamps, {corner * 0.53f, corner * 0.53f + 0.12f, 0.07f, 0.17f});
    }

    if (kind == LampShape::Bar) band = LampBand(tail, 0, corner + 0.14f, 0.12f);
    if (kind == LampShape::Slant) band = {corner * 0.53f, corner + 0.3f, 0.52f, 0.8f, -0.1f, 0.12f};
    // Red above; white and amber in a strip below.
    Area strip = band;
    band.foot = strip.head = Lerp(band.foot, band.head, 0.34f);
    strip.headRise = band.footRise;
    tail.LayLamp(parts.body, parts.brakeLamps, band);
    const float start = kind == LampShape::Bar ? 0.5f : 0;
    tail.LayLamp(parts.body, parts.reverseLamps, strip.Slice(start, Lerp(start, 1, 0.4f)));
    tail.LayLamp(parts.body, parts.turnLamps, strip.Slice(Lerp(start, 1, 0.43f), 1));
}

void AddGrille(const End& nose, CarPart& body) {
    const CarLook& look = nose.shape.look;
    if (look.grille == GrilleKind::None) return;
    const Color bright = look.brightwork == CarTrim::Chrome ? kChrome : kIron;
    const Area opening{0, GrilleHalfWidth(nose.shape) - 0.02f, 0.14f, look.grille == GrilleKind::Mouth ? 0.7f : 0.86f};
    const float bar = 0.011f * nose.LevelScale();
    nose.Lay(body, opening.Grown(0.022f, 2 * bar), kBacking, look.brightwork == CarTrim::Chrome ? kChrome : kPlastic);
    nose.Lay(body, opening, kInlay, kVoid);

    if (look.grille == GrilleKind::Slats) {
        const Cuts rows = Steps(opening.foot, opening.head, std::clamp(RoundToInt(0.13f / bar / 5), 3, 7));
        for (size_t i = 1; i + 1 < rows.size(); ++i)
            nose.Lay(body, {0, opening.outer, rows[i] - bar * 0.8f, rows[i] + bar * 0.8f}, kFace, bright);
    }
    for (float x = 0.025f; look.grille == GrilleKind::Bars && x < opening.outer - 0.03f; x += 0.07f)
        nose.Lay(body, {x, x + 0.02f, opening.foot, opening.head}, kFace, bright);
}

/// Returns how far its face stands off the wall.
float AddBumper(const End& end, CarPart& bumper) {
    const CarShape& shape = end.shape;
    const float arch = end.isTail ? shape.rearAxle - shape.archRadius : shape.frontAxle + shape.archRadius;
    const float reach = std::abs(shape.SideStation(arch) - end.Station(0));
    // Each profile is (level, metres out), from the bottom up.
    const Outline blade{{-0.6f, 0}, {-0.52f, 0.075f}, {-0.12f, 0.085f}, {0.0f, 0}};
    const Outline moulded{{-1.02f, 0}, {-1.0f, 0.05f}, {-0.8f, 0.035f}, {-0.22f, 0.045f}, {0.03f, 0.003f}};
    const Outline& profile = shape.look.bumpers == CarTrim::Chrome ? blade : moulded;

    const auto surface = [&](float station, float row) {
        const Vec2 point = profile[static_cast<size_t>(row)];
        const float blend = InverseLerp(reach, shape.coreHalfWidth, std::abs(station - end.Station(0)));
        return shape.Wall(station, point.x, point.y * Lerp(0.25f, 1, blend) + 0.004f);
    };
    const Cuts stations = end.Stations(0, reach);
    const Cuts rows = Rows(profile.size());
    bumper.Patch(surface, stations, rows, Of(shape.look.bumpers));
    bumper.Line(surface, stations, {0, rows.back()}, end.Outward() * -0.01f, kPlastic);
    return shape.look.bumpers == CarTrim::Chrome ? 0.088f : 0.05f;
}

void AddNumberPlate(const End& end, CarPart& part, float level, float out) {
    const Vec3 centre = end.At(0, level, out);
    part.whole.Tint(Own(0xf2f2ea)).Box(centre, {0.4f, 0.1f, 0.02f});
    part.whole.Tint(kPlastic).At(centre + end.Outward() * 0.013f, {0, end.isTail ? 0 : 180, 0});
    for (const float x : {-0.14f, -0.08f, 0.01f, 0.07f, 0.13f}) part.whole.Sign({x, 0, 0}, {0.035f, 0.055f});
    part.whole.At({});
}

void AddFrontBumper(const End& nose, CarPart& bumper) {
    const CarLook& look = nose.shape.look;
    const float face = AddBumper(nose, bumper);
    if (look.bumpers != CarTrim::Chrome) {
        const float corner = nose.shape.coreHalfWidth;
        const bool gaping = look.grille == GrilleKind::Mouth || look.grille == GrilleKind::None;
        nose.Lay(bumper, {0, corner * 0.55f, -0.8f, gaping ? -0.24f : -0.52f, 0, gaping ? -0.08f : 0}, face + 0.004f,
                 kVoid);
        nose.Lay(bumper, {corner * 0.68f, corner * 0.98f, -0.78f, -0.52f, 0, gaping ? 0.18f : 0}, face + 0.004f,
                 look.bumpers == CarTrim::Black ? Own(0xd9dcc8) : kVoid);
    }
    if (look.grille != GrilleKind::Mouth && look.grille != GrilleKind::None)
        AddNumberPlate(nose, bumper, -0.3f, face + 0.004f);
}

void AddRearBumper(const End& tail, CarParts& parts) {
    const CarLook& look = tail.shape.look;
    const float face = AddBumper(tail, parts.rearBumper);
    if (look.bumpers == CarTrim::Paint)
        tail.Lay(parts.rearBumper, {0, tail.shape.coreHalfWidth * 0.95f, -1.0f, -0.58f, 0, -0.12f}, face + 0.008f,
                 kPlastic);
    if (look.bumpers != CarTrim::Chrome) {
        const float corner = tail.shape.coreHalfWidth;
        tail.Lay(parts.rearBumper, {corner * 0.7f, corner * 0.97f, -0.46f, -0.34f}, face + 0.006f, kRed);
    }
    const bool onGate = look.back != CarBack::Boot && look.tailLamps != LampShape::Bar;
    if (look.back == CarBack::Bed || look.tailLamps == LampShape::Bar) {
        AddNumberPlate(tail, parts.rearBumper, -0.32f, face + 0.006f);
    } else {
        AddNumberPlate(tail, onGate ? parts.boot : parts.body, 0.42f, 0.012f);
    }

    for (int pipe = 0; pipe < look.exhausts; ++pipe) {
        const Vec3 mouth =
            tail.At(tail.shape.coreHalfWidth * 0.72f - 0.11f * static_cast<float>(pipe / 2), -0.92f, 0.12f) *
            Vec3(pipe % 2 ? -1 : 1, 1, 1);
        parts.body.whole.Tint(kChrome).Cylinder(mouth + kForward * 0.3f, mouth, 0.042f, 6);
        parts.body.whole.Tint(kVoid).At(mouth - kForward * 0.003f, {-90, 0, 0}).Ring({}, 0, 0.03f, 6).At({});
        parts.exhausts.push_back(mouth);
    }
}

}  // namespace

void AddFascias(const CarShape& shape, CarParts& parts) {
    const End nose{shape, false};
    AddHeadLamps(nose, parts);
    AddGrille(nose, parts.body);
    AddFrontBumper(nose, parts.frontBumper);
    const End tail{shape, true};
    AddTailLamps(tail, parts);
    AddRearBumper(tail, parts);
}

}  // namespace content
