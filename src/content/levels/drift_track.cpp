/*
 * Builds a closed race circuit with two computer-driven rivals, a lap count and barrels that end
 * the drive. Nearly everything is measured along the one path from Circuit: road, barriers, lamps,
 * racing line, guide arrows and halfway trigger, so reshaping that path moves them all. The start
 * gate, the cars, the boost zone, the adverts and the barrels use fixed coordinates and must be
 * moved by hand. BuildDriftTrack needs AddDriveAlone before the guide and the race, because both
 * hang their controls on the HUD it returns.
 */
#include "content/cars/car_tuning.h"
#include "content/cars/cars.h"
#include "content/levels/builders.h"
#include "content/levels/drive_alone.h"
#include "content/props/advert_boards.h"
#include "content/props/clutter.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stunts/zones.h"
#include "game/event_scenes/effects/motions.h"
#include "game/event_scenes/goals/level_goals.h"
#include "game/vehicle/ai/drift_ai_control.h"
#include "game/vehicle/ai/race_ai_control.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/drive/car_drift_mode.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/vehicle_layers.h"

// A floodlit circuit among the towers of a city at night.
namespace content {

using namespace engine;

namespace {

constexpr Color kPink = Color::Hex(0xFF3D9A), kCyan = Color::Hex(0x35E0FF);
constexpr float kWidth = 18;
constexpr float kRunOff = 15;  ///< From the middle of the track to its barriers.
constexpr int kLaps = 3;
constexpr Vec3 kStart{6, 0, -38};

/// The start line is at the origin, and is crossed toward +z.
const Path& Circuit() {
    // Smoothed once, on the first call, and shared by reference from then on. The order of the
    // points sets the direction of travel, and with it which side counts as right; the final
    // argument closes the loop.
    static const Path circuit = Smoothed({{0, 0, 0},
                                          {0, 0, 45},
                                          {2, 0, 88},
                                          {30, 0, 118},
                                          {68, 0, 108},
                                          {80, 0, 72},
                                          {100, 0, 44},
                                          {136, 0, 50},
                                          {172, 0, 40},
                                          {186, 0, 4},
                                          {168, 0, -32},
                                          {128, 0, -42},
                                          {100, 0, -66},
                                          {86, 0, -104},
                                          {50, 0, -126},
                                          {12, 0, -112},
                                          {0, 0, -76},
                                          {0, 0, -40}},
                                         4, true);
    return circuit;
}

// A closed line at a fixed distance from the middle of the track, where a negative value lies on
// the left. The first point is repeated because walls and tubes are drawn from point to point and
// would otherwise leave a gap. The path must yield at least one point, since front() is read
// unchecked.
Path Beside(float right, float spacing) {
    Path path = Positions(Along(Circuit(), spacing, right));
    path.push_back(path.front());
    return path;
}

void AddTrack(const Scenery& scenery) {
    scenery.Add(Ground({900, 900}, {Surface::Concrete, Color::Hex(0x7480A0)}), {{90, 0, 0}});
    scenery.Add(Road(Circuit(), {.width = kWidth, .lines = false, .kerbs = true}));
    for (const float side : {-1.f, 1.f}) {
        const Path edge = Beside(side * kRunOff, 6);
        scenery.Add(Barrier(edge, Color::Hex(0xC8D0E8), Color::Hex(0x59628A)));
        // The unseen wall stands 1.4 behind the barrier, at 16.4 from the middle, so a car meets
        // the visible one first.
        scenery.Add(UnseenWall(Beside(side * (kRunOff + 1.4f), 12)));
        PropBuilder neon;
        // Pink on the left and cyan on the right, which tells a driver at night which side is
        // which.
        neon.Of(Surface::Bright, side < 0 ? kPink : kCyan).At(kUp * 1.15f).Tube(edge, 0.14f, 4);
        scenery.Add(neon.Finish("Neon", {.castsShadow = false}));
    }
    scenery.AddAll(StreetLamp(), Turned(Along(Circuit(), 32, -kRunOff - 1), 90));
    AddGate(scenery, {}, Localized("level_DriftTrack"), kPink, kRunOff * 2);
    PropBuilder line;
    line.Of(Surface::Chequer).Plane(kUp * 0.05f, {kWidth, 3});
    scenery.Add(line.Finish("StartLine", {.castsShadow = false}));
}

Prop TelevisionTower() {
    PropBuilder tower;
    tower.Of(Surface::Plain, Color::Hex(0xC8D0E8));
    tower.Lathe({{12, 0}, {4, 30}, {3, 78}, {13, 84}, {13, 90}, {2, 96}, {0.3f, 135}}, 12);
    tower.Of(Surface::Bright, kCyan).Torus(kUp * 87.f, 13, 2.4f).Tint(kPink).Sphere(kUp * 135.f, 1.6f, 6);
    for (const float height : {32.f, 46.f, 60.f}) tower.Torus(kUp * height, 5, 1);
    return tower.Finish("TelevisionTower");
}

void AddCity(const Scenery& scenery) {
    constexpr Vec3 kTower{35, 0, 235};
    scenery.Add(TelevisionTower(), {kTower});
    const auto downtown = [&](const Vec3& at) {
        const float gap = DistanceToPath(Circuit(), at);
        // Towers stand between 52 and 130 from the track, away from the television tower, and out
        // of a circle of 85 around a point inside the circuit.
        return gap > 52 && gap < 130 && Distance(at, kTower) > 60 && Distance(at, {60, 0, 0}) > 85;
    };
    scenery.AddMixed(
        {Building({22, 42, 22}, Color::Hex(0x5A6496), true), Building({30, 26, 18}, Color::Hex(0x86648E), true),
         Building({18, 58, 18}, Color::Hex(0x4A7090), true)},
        Scatter({.count = 44,
                 .centre = {90, 0, 0},
                 .size = {460, 520},
                 .spacing = 42,
                 .scales = {1, 1.4f},
                 .where = downtown}));
    // True from 20 to 34 off the middle of the track, which puts the trees behind the barriers at
    // 15 and in front of the buildings.
    const auto verge = [](const Vec3& at) { return std::abs(DistanceToPath(Circuit(), at) - 27) < 7; };
    scenery.AddAll(LeafTree(Color::Hex(0xFFA8D8)),
                   Scatter({.count = 70, .centre = {90, 0, 0}, .size = {270, 330}, .spacing = 14, .where = verge}));
}

game::AIPath& AddRacingLine(Scene& scene) {
    auto& line = scene.Add("RacingLine").Add<game::AIPath>();
    const Places points = Along(Circuit(), 12);
    for (size_t i = 0; i < points.size(); ++i) {
        // Compares the heading here with that three points on, about 36 along the track, so that a
        // car slows before the bend and not in it. The remainder wraps the last points round to
        // the first ones.
        const float bend = std::abs(DeltaAngle(points[i].yaw, points[(i + 3) % points.size()].yaw));
        // The last value is the target speed: 42 where the track runs straight, 25 for a turn of
        // 45 degrees, and 33.5 for one of 22.5.
        line.Waypoints.push_back(
            {line.Object().AddChild("Waypoint", points[i].position), 5, 5, Lerp(42, 25, bend / 45)});
    }
    // The zone covers z = -55 to 5, the straight that leads over the start line.
    AddZone(line.Object(), "BoostZone", {{0, 2, -25}}, {kWidth, 3, 60}).Add<game::AITrigger>().BoostProbability = 0.7f;
    return line;
}

/// The lap triggers and the barrels know the player's car by its tag, so a rival goes without.
game::CarController& AddRival(const std::string& car, const std::string& name, const Vec3& place) {
    SceneObject& rival = CarTemplate(car).Instantiate(place + kUp * 0.25f);
    // Inactive parts are included, as one that is switched on later would otherwise still carry
    // the player's tag.
    rival.ForEachInTree(Inactive::Include, [](SceneObject& part) {
        if (part.HasTag(game::kCarTag)) part.SetTag(std::string{game::kEnemyTag});
    });
    // Dereferenced unchecked, so the chosen template must have a CarController on its root.
    game::CarController& controller = *rival.Get<game::CarController>();
    controller.Nickname()->SetName(name);
    return controller;
}

/// Drifts the car on its object.
class DriftCar : public Component {
    // Uses the same tuning that BuildDriftTrack gives the drift mode, so a change to DriftTuning
    // affects both. The object must hold a CarController.
    void OnStart() override { DriftTuning().ApplyTo(*Object().Get<game::CarController>()); }
};

void AddRivals(Scene& scene) {
    game::AIPath& line = AddRacingLine(scene);
    auto racer = std::make_shared<game::RaceAIConfigAsset>();
    racer->AIConfig = {.MaxSpeed = 42, .MinSpeed = 17, .LookAngleSppedFactor = 45};
    racer->RaceAIConfig.Aggressiveness = 0.1f;
    // The racer's settings go on the path, while the drifter below gets its own on its control
    // component. Both rivals start ahead of the player, at z = -14 and -26 against -38.
    line.AIConfigAsset = racer;
    AddRival("Nissan-Skyline-R33", "Apex", {-3, 0, -14}).Object().Add<game::RaceAIControl>();

    auto drifter = std::make_shared<game::DriftAIConfigAsset>();
    drifter->AIConfig = {.MaxSpeed = 40, .MinSpeed = 21, .LookAngleSppedFactor = 24};
    SceneObject& slider = AddRival("Supra", "Smoke", {-3, 0, -26}).Object();
    slider.Add<DriftCar>();
    slider.Add<game::DriftAIControl>().AIConfigAsset = drifter;
}

/// Arrows along the track, and a button that shows and hides them.
void AddGuide(const Scenery& scenery, const Hud& hud) {
    PropBuilder arrows;
    arrows.Of(Surface::Marking, kCyan);
    // One flat triangle every 14 along the track, its tip 2.6 ahead of its base in the direction
    // of travel. At 0.06 it floats just above the road.
    for (const Place& at : Along(Circuit(), 14))
        arrows.Triangle(at.Point({-1.2f, 0.06f, 0}), at.Point({0, 0.06f, 2.6f}), at.Point({1.2f, 0.06f, 0}));
    const auto button = AddIconButton(hud.play, "Guide", Icon::Arrow, Tone::Glass, 84).At(kTopRight, {-134, -150});
    auto& toggle = button.Add<game::ToggleObjects::ToggleObjects>();
    toggle.objects = {AddProp(scenery.Loose(), arrows.Finish("Guide", {.castsShadow = false}))};
    // The click holds a plain pointer to the toggle. The toggle lives on the button itself, so the
    // two go together.
    button.OnClick(&toggle, &game::ToggleObjects::ToggleObjects::Toggle);
}

// A zone across the full width between the barriers, 3 deep and reaching from 0.5 to 9.5 above the
// ground. The counter starts at passes - 2, which is 1 for the finish line and 2 for the halfway
// trigger.
game::RoadTrigger& AddLapTrigger(const Scenery& scenery, const Place& place, int passes) {
    SceneObject& zone =
        AddZone(scenery.Loose(), "LapTrigger", {place.Point(kUp * 5.f), place.yaw}, {kRunOff * 2, 9, 3});
    auto& trigger = zone.Add<game::RoadTrigger>();
    trigger.CircleCounter = passes - 2;
    return trigger;
}

/// Fuel barrels just inside the kerbs of the tight corners: who cuts those is out.
SceneObject& AddFuelDumps(const Scenery& scenery, const Hud& hud, SceneObject& finishLine) {
    SceneObject& dumps = scenery.Loose().AddChild("FuelDumps");
    const Node lost = AddLosePanel(hud, "lost_barrels");
    Prop barrel = Barrel(Color::Hex(0xFF3020));
    // Set on this local copy before anything is placed, so it holds for all nine barrels here and
    // for no barrel elsewhere.
    barrel.traits.mass = 0;
    for (const Vec3& apex : {Vec3{46, 0, 105}, {173, 0, 4}, {48, 0, -113}}) {
        AddPointer(dumps, apex + kUp * 2.4f, theme::kDanger);
        for (const Place& place : Within({apex, 0, 1.4f}, Ring(3, 0.5f))) {
            // Every barrel refers to the same losing panel, finish line and HUD, so it makes no
            // difference which one is hit.
            auto& touch = AddProp(dumps, barrel, place).Add<game::ObjectCollision>();
            touch.LoserPanel = lost;
            touch.RoadTrigger = finishLine;
            touch.HUD = hud.play;
        }
    }
    return dumps;
}

void AddRace(const Scenery& scenery, const Hud& hud) {
    game::RoadTrigger& line = AddLapTrigger(scenery, {}, kLaps);
    // Along starts at the start line, so at(1) is the next place, 380 further on. It throws if the
    // circuit is too short to have one.
    game::RoadTrigger& halfway = AddLapTrigger(scenery, Along(Circuit(), 380).at(1), kLaps + 1);
    // The triggers refer to each other, so both must exist before either link is made.
    line.otherTrigger = halfway.Object();
    halfway.otherTrigger = line.Object();
    // The line begins switched off and the halfway trigger switched on. The player starts at z =
    // -38 and crosses the line within seconds, and that first crossing must not count as a lap.
    line.Object().SetActive(false);
    line.FinishPanel = AddWinPanel(hud, "won_finish", NextDrive(line.Object().OwningScene()));
    line.HUD = hud.play;
    line.Parking = AddFuelDumps(scenery, hud, line.Object());
    // Turns the counter back into a lap number: 1 reads as 1 / 3, 0 as 2 / 3 and -1 as 3 / 3. The
    // trigger is captured by reference, so it has to outlive the tally.
    AddTally(hud, Icon::Flag, [&line] { return fmt::format("{} / {}", kLaps - 1 - line.CircleCounter, kLaps); });
}

}  // namespace

void BuildDriftTrack(Scene& scene) {
    Environment& night = SetSky(Sky::Night, 600);
    night.skyLight = Color::Hex(0x9098C8);
    night.groundLight = Color::Hex(0x6A6090);
    night.sun = {.elevation = 50, .azimuth = 200, .color = Color::Hex(0x6A6A78)};
    // Fog and horizon take the same purple, so the far towers dissolve into the sky.
    night.fog.color = night.sky.horizon = Color::Hex(0x53307A);
    const Scenery scenery{scene};
    AddTrack(scenery);
    AddCity(scenery);
    AddAdvertBoards(scene,
                    std::array<BoardPlace, 3>{{{{-17, 3.6f, 30}, -90}, {{-17, 3.6f, 60}, -90}, {{8, 3.6f, 126}, -35}}});

    scene.Add("DriftMode").Add<game::CarDriftModeActivator>().carDriftSettings = DriftTuning();
    AddRivals(scene);
    const Hud hud = AddDriveAlone(scene, kStart, "brief_drift");
    AddGuide(scenery, hud);
    AddRace(scenery, hud);
}

}  // namespace content
