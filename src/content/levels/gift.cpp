/*
 * Builds a round funfair park for the mode of collecting items. BuildGift sets the sky, then adds
 * the lawn, the gardens, the border and the surroundings through one Scenery, and last hands
 * AddLevel the places for cars, heals and gifts. The park and promenade radii tie these parts
 * together, so changing one of them moves walks, hedge, lamps or benches along with it.
 */
#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/clutter.h"
#include "content/props/funfair.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/structures.h"

namespace content {

using namespace engine;

namespace {

constexpr float kParkRadius = 100;
constexpr float kPromenadeRadius = 58;
constexpr Color kPink = Color::Hex(0xFF5C93), kSkyBlue = Color::Hex(0x36B7F0), kLemon = Color::Hex(0xFFD23F),
                kViolet = Color::Hex(0x9B6BF2);
constexpr Color kFestive[]{kPink, kSkyBlue, kViolet, Color::Hex(0xFF8A3C), kLemon};
constexpr Color kLawn = Color::Hex(0x82CC4E);
constexpr Color kPaving = Color::Hex(0xF2DDB4);

/// Mown in rings, with a paved square, a round promenade and four walks.
Prop Lawn() {
    constexpr float kSquareRadius = 22, kMowerWidth = 8, kLastRing = 190;
    PropBuilder lawn;
    lawn.Of(Surface::Tiles, kPaving).Ring({}, 0, kSquareRadius, 48);
    // The shade flips between 1 and 0.92, since 1.92 - 1 = 0.92 and 1.92 - 0.92 = 1, which gives
    // light and dark mowing rings. From 22 in steps of 8, the last ring runs from 182 to 190.
    for (float inner = kSquareRadius, shade = 1; inner < kLastRing; inner += kMowerWidth, shade = 1.92f - shade) {
        // Paves the one ring that the promenade radius falls inside: 58 lies between 54 and 62.
        // The test is strict on both sides, so a radius on a ring's edge, such as 62, would pave
        // none.
        const bool isPaved = inner < kPromenadeRadius && kPromenadeRadius < inner + kMowerWidth;
        lawn.Of(isPaved ? Surface::Concrete : Surface::Grass, isPaved ? kPaving : kLawn.Shaded(shade));
        lawn.Ring({}, inner, inner + kMowerWidth, 48);
    }
    lawn.Of(Surface::Concrete, kPaving);
    // Each walk is centred at 61, midway between 22 and 100, and is 79 long, so it overlaps the
    // square and the park's edge by half a metre.
    for (const Place& walk : Ring(4, (kSquareRadius + kParkRadius) / 2, 0, 0.03f))
        lawn.At(walk.position, {0, walk.yaw, 0}).Plane({}, {8, kParkRadius - kSquareRadius + 1});
    lawn.Block(-kUp, {2 * kLastRing, 2, 2 * kLastRing});
    return lawn.Finish("Lawn", {.ground = game::GroundType::Ground, .castsShadow = false});
}

void AddGardens(const Scenery& scenery) {
    scenery.Add(Fountain());
    // Eight places 45 degrees apart, starting at 22.5, leave the four walks at 0, 90, 180 and 270
    // free.
    scenery.AddMixed({FlowerBed(kPink, kLemon), FlowerBed(kViolet, kPink)}, Ring(8, 30, 22.5f));
    scenery.AddAll(Balloons(kFestive), Ring(8, kPromenadeRadius + 6, 22.5f));
    scenery.AddAll(Bench(), Ring(8, kPromenadeRadius + 5.5f, 26));
    scenery.AddMixed({Ball(1.6f, kPink), Ball(1.6f, kSkyBlue)}, Ring(4, 44, 62));
    scenery.AddAll(TableTop({9, 1.3f, 8}, 4, kSkyBlue), Turned(Ring(4, 76, 45), 90));
}

/// All that a car could crash into stands round the edge.
void AddBorder(const Scenery& scenery) {
    const Path hedge = Arc({}, kParkRadius, 0, 360, 40);
    scenery.Add(Wall(hedge, 2.2f, 2, Surface::Grass, Color::Hex(0x3E9A44)));
    scenery.Add(UnseenWall(hedge));
    scenery.AddAll(StreetLamp(), Turned(Ring(16, kParkRadius - 1.5f, 11.25f), 180));
    scenery.AddMixed({Marquee(7, kPink), Marquee(7, kSkyBlue), Marquee(7, kViolet)}, Ring(6, kParkRadius - 3, 25));
    AddGate(scenery, {{0, 0, -kParkRadius + 2}}, Localized("level_Gift"), kPink);
}

void AddSurroundings(const Scenery& scenery) {
    const Vec3 wheel{0, 0, kParkRadius + 20};
    const Vec3 bigTop = Polar(-62, kParkRadius + 30);
    AddFerrisWheel(scenery, {wheel}, kFestive);
    scenery.Add(Marquee(22, Color::Hex(0xF0463C)), {bigTop});
    // Trees fill a belt from 105 to 142 but keep clear of the wheel and the big tent: a point at
    // (0, 0, 110) lies in the belt, yet only 10 from the wheel, and is refused.
    const auto isWood = [&](const Vec3& point) {
        return Length(point) > kParkRadius + 5 && Length(point) < kParkRadius + 42 && Distance(point, wheel) > 20 &&
               Distance(point, bigTop) > 25;
    };
    scenery.AddMixed(
        {LeafTree(Color::Hex(0xFFA6C9), 1), LeafTree(Color::Hex(0x5FBE4A), 2), LeafTree(Color::Hex(0x9AD44E), 3),
         PineTree(Color::Hex(0x35995E)), LeafTree(Color::Hex(0xFFC4D8), 4)},
        Scatter({.count = 130, .size = Vec2(290), .spacing = 9, .scales = {1.3f, 2.1f}, .where = isWood}));
    scenery.Add(Horizon(
        {.radius = 180, .height = 70, .foot = kLawn.Shaded(0.85f), .peak = Color::Hex(0x55B080), .roughness = 0.2f}));
}

}  // namespace

void BuildGift(Scene& scene) {
    SetSky(Sky::Morning, 800);
    const Scenery scenery{scene};
    scenery.Add(Lawn());
    AddGardens(scenery);
    AddBorder(scenery);
    AddSurroundings(scenery);

    std::vector<Vec3> gifts = Positions(Ring(8, 40));
    std::ranges::copy(Positions(Ring(4, 72)), std::back_inserter(gifts));
    AddLevel(scene, {.modes = {game::CompetitionType::CollectItems},
                     .spawns = Positions(Ring(12, 52, 15)),
                     .heals = Positions(Ring(4, kPromenadeRadius, 45)),
                     .gifts = gifts,
                     .botField = Bounds::Around({}, {220, 20, 220})});
}

}  // namespace content
