#include "content/cars/model/car_parts.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

using Upright = CarShape::Upright;

constexpr float kSillTop = 0.06f;  ///< Windows lie between these shares of the way from waist to roof.
constexpr float kRailFoot = 0.9f;
constexpr Color kCloth = Own(0x8a8884);
constexpr float kScreenEdge = 0.92f;
const Cuts kWindowRows{kSillTop, 0.35f, 0.65f, kRailFoot};

Upright Behind(const Upright& upright, float metres) { return {upright.foot - metres, upright.head - metres}; }

Upright Mix(const Upright& a, const Upright& b, float t) { return {Lerp(a.foot, b.foot, t), Lerp(a.head, b.head, t)}; }

Color RoofFinish(const CarLook& look) { return look.roofColor ? look.roofColor->WithAlpha(0) : kPaint; }

/// The side of the cabin between two uprights.
struct Bay {
    CarPart::Surface surface;
    Cuts columns;

    Bay(const CarShape& shape, Upright front, Upright back)
        : surface([&shape, front, back](float t, float up) { return shape.Cabin(Mix(front, back, t), 1, up); }),
          columns(Steps(0, 1, std::max(RoundToInt((front.foot - back.foot) / 0.3f), 1))) {}
};

void AddPillar(const CarShape& shape, CarPart& body, Upright front, Upright back, const Color& color) {
    const Bay bay(shape, front, back);
    const Cuts rows{0, 0.35f, 0.65f, kRailFoot};
    body.Patch(bay.surface, bay.columns, rows, color);
    body.Patch(bay.surface, bay.columns, {kRailFoot, 1}, RoofFinish(shape.look));
    body.Line(bay.surface, bay.columns, {0, 0.35f, 0.65f, 1}, {-0.015f, -0.01f, 0}, kCloth);
}

void AddWindow(const CarShape& shape, CarPart& body, CarPart& frame, CarPart& glass, Upright front, Upright back) {
    const Bay bay(shape, front, back);
    frame.Patch(bay.surface, bay.columns, {0, kSillTop}, shape.look.brightwork == CarTrim::Chrome ? kChrome : kPlastic);
    glass.Patch(bay.surface, bay.columns, kWindowRows, kWhite);
    body.Patch(bay.surface, bay.columns, {kRailFoot, 1}, RoofFinish(shape.look));
    body.Line(bay.surface, bay.columns, {kRailFoot, 1}, {-0.015f, -0.01f, 0}, kCloth);
}

void AddSideWindows(const CarShape& shape, CarParts& parts) {
    const CarLook& look = shape.look;
    const Upright first{shape.cowl, shape.roofFront};
    const Upright last{shape.cabinBack, shape.roofBack};
    const Upright glassStart{first.foot - 0.05f - look.screenRun * 0.08f, first.head - 0.05f};
    const Upright doorEnd{shape.doorBack + 0.04f, std::min(shape.doorBack - 0.04f, glassStart.head - 0.1f)};
    const Upright glassEnd{last.foot + look.rearPillar + look.rearScreenRun * 0.25f,
                           last.head + look.rearPillar * 0.75f};

    AddPillar(shape, parts.body, first, glassStart, RoofFinish(look));
    AddWindow(shape, parts.body, parts.door, parts.doorGlass, glassStart, doorEnd);
    Upright reached = doorEnd;
    for (int window = 1; window <= look.rearWindows; ++window) {
        const Upright next = Mix(doorEnd, glassEnd, static_cast<float>(window) / static_cast<float>(look.rearWindows));
        AddPillar(shape, parts.body, reached, Behind(reached, 0.08f), kPlastic);
        AddWindow(shape, parts.body, parts.body, parts.rearGlass, Behind(reached, 0.08f), next);
        reached = next;
    }
    AddPillar(shape, parts.body, reached, last, RoofFinish(look));
}

/// A window across the car, in its frame.
void AddScreen(const CarShape& shape, CarPart& body, CarPart& glass, const CarPart::Surface& screen, bool facesBack) {
    const auto cuts = [&](Cuts across) {
        if (facesBack) std::ranges::reverse(across);
        return across;
    };
    const Cuts pane = cuts({0, 0.25f, 0.5f, 0.75f, kScreenEdge});
    const Cuts rim = cuts({kScreenEdge, 1});
    const Cuts height{0, 0.35f, 0.65f, kRailFoot, 1};
    const Vec3 inward(0, -0.015f, facesBack ? 0.01f : -0.01f);
    glass.Patch(screen, pane, kWindowRows, kWhite);
    body.Patch(screen, pane, {0, kSillTop}, kPlastic);
    body.Patch(screen, pane, {kRailFoot, 1}, RoofFinish(shape.look));
    body.Patch(screen, rim, height, RoofFinish(shape.look));
    body.Line(screen, pane, {kRailFoot, 1}, inward, kCloth);
    body.Line(screen, rim, height, inward, kCloth);
}

void AddRoof(const CarShape& shape, CarPart& body) {
    const auto roof = std::bind_front(&CarShape::Roof, &shape);
    const float length = shape.roofFront - shape.roofBack;
    const Cuts along = Steps(shape.roofBack, shape.roofFront, std::clamp(RoundToInt(length / 0.2f), 2, 12));
    const Cuts across{0, 0.25f, 0.5f, 0.75f, kScreenEdge, 1};
    body.Patch(roof, along, across, RoofFinish(shape.look));
    body.Line(roof, along, across, {0, -0.02f, 0}, kCloth);
}

}  // namespace

void AddGlasshouse(const CarShape& shape, CarParts& parts) {
    AddSideWindows(shape, parts);
    AddScreen(shape, parts.body, parts.windscreen, std::bind_front(&CarShape::Windscreen, &shape), false);
    AddScreen(shape, parts.body, parts.rearGlass, std::bind_front(&CarShape::RearScreen, &shape), true);
    AddRoof(shape, parts.body);
}

}  // namespace content
