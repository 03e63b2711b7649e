/*
 * Lays out a desert drive whose play goes upward: props on the ground, then clouds and balloons
 * spread over heights of 260 to 3050, then a lift and a reading of the car's altitude.
 * BuildLongSandBoxTop sets the sky and passes one Scenery through the three helpers. The Hud that
 * AddDriveAlone returns goes into both AddSkyLift and AddTally, so that call has to come before
 * them. Distances nest around the origin: mesas stop at 570, inside the unseen wall and the
 * horizon at 600.
 */
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stunts/desert.h"
#include "content/props/stunts/sky_lift.h"
#include "content/props/stunts/zones.h"
#include "engine/render/noise.h"
#include "game/battle/roster/car_manager.h"
#include "game/battle/world.h"
#include "game/vehicle/drive/car_controller.h"

// A launch site on a salt flat, and the three kilometres of sky over it.
namespace content {

using namespace engine;

namespace {

constexpr Color kRed = Color::Hex(0xE5483C), kBlue = Color::Hex(0x2F7FD0), kSandstone = Color::Hex(0xD98A52);
constexpr Vec3 kStart{0, 0, -115};

/// Painted large enough to be aimed at from a kilometre up.
Prop Bullseye() {
    PropBuilder rings;
    rings.Of(Surface::Marking, Color::Hex(0xE8705A));
    // Each band runs from radius to radius * 1.08 + 12, so the outer ones are wider: 24 gives 24
    // to about 38, and 330 gives 330 to about 368. The lift of 0.01 keeps the paint out of the
    // plane of the ground.
    for (const float radius : {24.f, 130.f, 230.f, 330.f}) rings.Ring(kUp * 0.01f, radius, radius * 1.08f + 12, 48);
    return rings.Finish("Bullseye", {.castsShadow = false});
}

Prop RadarDish() {
    PropBuilder dish;
    dish.Of(Surface::Plain, kWhite).Cone({}, kUp * 10.f, 3, 1, 8).At(kUp * 10.f, {-40, 0, 0});
    dish.Lathe({{0, 0}, {5, 1}, {9, 4}, {5, 1.4f}, {0, 0.5f}}, 14).Tint(kRed).Cone({}, kUp * 7.f, 0.5f, 0.15f, 5);
    return dish.Block(kUp * 5.f, {4, 10, 4}).Finish("RadarDish");
}

void AddLaunchSite(const Scenery& scenery) {
    scenery.Add(
        Road(Smoothed({{0, 0.03f, -150}, {0, 0.03f, -12}}, 5), {.width = 14, .thickness = 0.03f, .kerbs = true}));
    for (const float x : {-9.f, 9.f}) scenery.AddMixed({Flag(kBlue), Flag(kWhite)}, Row(5, {x, 0, -80}, {x, 0, -24}));
    scenery.AddAll(RadarDish(), {{{-48, 0, 0}, -35}, {{-78, 0, 35}, -35}, {{60, 0, 30}, 30, 1.4f}});
    scenery.Add(Building({22, 7, 14}, Color::Hex(0xF0E8DA)), {{34, 0, -40}, 20});
    scenery.Add(Building({7, 20, 7}, Color::Hex(0xF0E8DA)), {{50, 0, -32}, 20});
    scenery.AddMixed({Container(kBlue), Container(kRed)}, Row(4, {-24, 0, -60}, {-27, 0, -42}, 80));
    AddSign(scenery, {{13, 0, -68}, 15}, Localized("sign_sky_lift"), kBlue, 7);
    scenery.AddAll(Ramp({12, 5, 22}, kRed), Ring(6, 170, 30));
}

void AddSaltFlat(const Scenery& scenery) {
    scenery.Add(Ground({1700, 1700}, {Surface::Sand, Color::Hex(0xF2DDB0), game::GroundType::Desert}));
    scenery.Add(Bullseye());
    scenery.Add(Horizon({.radius = 600, .height = 150, .foot = tint::kSand, .peak = kSandstone, .roughness = 1}));
    scenery.Add(UnseenWall(Arc({}, 600, 0, 360, 24), 500));
    // The radius is captured by value, as the inner lambda is used after this one has returned.
    const auto beyond = [](float radius) {
        return [=](const Vec3& at) { return Length(at) > radius && Length(at) < 570; };
    };
    scenery.AddMixed({Mesa(kSandstone, 1), Mesa(kSandstone, 2)},
                     Scatter({.count = 16, .size = {1140, 1140}, .spacing = 130, .where = beyond(390)}));
    const auto offTheRoad = [](const Vec3& at) { return std::abs(at.x) > 16 && Length(at) > 40; };
    scenery.AddMixed({Cactus(), Rock({4, 3, 3}, kSandstone), Bush(Color::Hex(0xA8A850))},
                     Scatter({.count = 240, .size = {520, 520}, .spacing = 14, .where = offTheRoad}));
}

/// What there is to pass on the way down.
void AddHeights(const Scenery& scenery) {
    std::vector<Prop> flyers{Cloud(kWhite, 1), Cloud(kWhite, 2), Cloud(kWhite, 3), Cloud(kWhite, 4),
                             HotAirBalloon(kRed)};
    for (Prop& flyer : flyers) flyer.traits.drawDistance = 750;
    Places places = Scatter({.count = 520, .size = {1300, 1300}, .spacing = 0, .scales = {1.5f, 3.2f}});
    // Scatter settles x and z, and the height is then overwritten from a hash of the index. The
    // five flyers are taken in turn, so the balloon comes up at i = 4, 9, 14 and so on.
    for (int i = 0; Place & place : places) place.position.y = Lerp(260, 3050, Hash(i++, 0));
    for (size_t i = 0; i < places.size(); ++i) AddProp(scenery.Loose(), flyers[i % flyers.size()], places[i]);
}

std::string Altitude() {
    // The car is looked up at each call, and the reading is 0 while there is none. A height below
    // zero also reads 0, so no minus sign is shown.
    const Ref<game::CarController> car = game::CarManager::Player();
    return std::to_string(car ? std::max(RoundToInt(car->Object().Position().y), 0) : 0);
}

}  // namespace

void BuildLongSandBoxTop(Scene& scene) {
    Environment& air = SetSky(Sky::Desert, 1400);
    // Fog and horizon share one colour, so that distant props fade into the sky and leave no edge.
    air.fog.color = air.sky.horizon = Color::Hex(0xA9D3F0);
    air.fog.start = 350;
    const Scenery scenery{scene};
    AddSaltFlat(scenery);
    AddLaunchSite(scenery);
    AddHeights(scenery);

    const Hud hud = AddDriveAlone(scene, kStart, "brief_sky");
    AddSkyLift(scenery, hud, {});
    AddTally(hud, Icon::Up, Altitude);
    scene.Add("Bounds").Add<game::battle::World>();
}

}  // namespace content
