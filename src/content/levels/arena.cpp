/*
 * Builds a round stadium level from props placed on rings about the origin. BuildArena sets the
 * sky, then adds floor, stands, screen, blimp and adverts through the helpers above it, then the
 * stunts and clutter, and last registers modes, spawns, heals and the bots' field with AddLevel.
 * The helpers hand props to the scene through Scenery or directly, and share one radius and
 * palette, so the parts fit together.
 */
#include "content/levels/builders.h"
#include "content/levels/level.h"
#include "content/props/advert_boards.h"
#include "content/props/clutter.h"
#include "content/props/roadworks.h"
#include "content/props/skies.h"
#include "content/props/stadium.h"
#include "content/props/structures.h"
#include "game/framework/core/endless_rotation.h"
#include "game/services/ads/in_game_ads.h"

namespace content {

using namespace engine;

namespace {

// The advert boards, tyre stacks, scoreboard and outer floor band all take their distance from
// this.
constexpr float kRadius = 110;
constexpr Color kOrange = Color::Hex(0xFF7F27);
constexpr Color kTeal = Color::Hex(0x17AEC0);
constexpr Color kNavy = Color::Hex(0x222C48);
constexpr Color kTarmac = Color::Hex(0x6B7288);

/// Bands of painted tarmac round a star.
Prop Floor() {
    constexpr int kSides = 64;
    // Outer radius and colour of each band. They must be listed from the inside out, since a band
    // begins where the one before it ended.
    constexpr std::pair<float, Color> kBands[]{{20, Color::Hex(0x39456B)},
                                               {21, kWhite},
                                               {25, kOrange},
                                               {46, kTarmac},
                                               {68, kTarmac},
                                               {68.6f, kWhite},
                                               {97, kTarmac.Shaded(0.84f)},
                                               {97.6f, kWhite},
                                               {kRadius + 3, Color::Hex(0x2F9FAE)}};
    PropBuilder floor;
    // `exchange` passes the old radius on and stores the new one: the first ring runs from 0 to
    // 20, the next from 20 to 21.
    for (float inner = 0; const auto& [outer, color] : kBands)
        floor.Of(Surface::Asphalt, color).Ring({}, std::exchange(inner, outer), outer, kSides);
    // Each point is two triangles in two shades that share the line from the centre to the tip.
    // Points are 72 degrees apart, so inner corners 36 degrees to either side meet those of the
    // neighbours.
    for (const Place& point : Ring(5, 18)) {
        floor.Of(Surface::Marking, Color::Hex(0xFFC93A)).Triangle({}, Polar(point.yaw - 36, 7), point.position);
        floor.Tint(Color::Hex(0xF0A020)).Triangle({}, point.position, Polar(point.yaw + 36, 7));
    }
    floor.Tint(Color::Hex(0xD9DCE4));
    // The circle is about 289 m round, so 36 dashes come every 8 m and gaps are as long as dashes.
    for (const Place& dash : Ring(36, 46)) floor.At(dash.position, {0, dash.yaw, 0}).Plane({}, {4, 0.4f});
    floor.Block(-kUp, {2 * kRadius + 20, 2, 2 * kRadius + 20});
    return floor.Finish("Floor", {.castsShadow = false});
}

/// Two kickers that face each other through a hoop.
void AddHoopJump(const Scenery& scenery, const Place& place) {
    scenery.AddAll(Ramp({11, 2.6f, 13}, kOrange), Within(place, Turned(Ring(2, 25), 180)));
    scenery.Add(FireHoop(7, 7.5f), place);
}

/// The big screen over the far end, with the cup on top.
void AddScoreboard(const Scenery& scenery, const Place& place) {
    PropBuilder board;
    board.Of(Surface::Plain, kOrange).BevelledBox({0, 7, 0}, {46, 14, 3}, 0.6f);
    // The panel's front is at z = -1.5, the sign at -1.7 and the letters at -2.2, so that no two
    // layers share a plane.
    board.Of(Surface::Bright, kNavy).Sign({0, 7, -1.7f}, {43, 11.4f});
    SceneObject& object = scenery.Add(board.Finish("Scoreboard"), place);
    AddLettering(object, "CRUMPLE", {{0, 7, -2.2f}}, {40, 10}, theme::kAccent);
    scenery.Add(Trophy(), {place.Point({0, 14, 0}), place.yaw, 1.6f});
}

void AddBlimp(Scene& scene) {
    // The blimp hangs 190 m out from this turning object at the origin, which carries it round the
    // arena.
    SceneObject& orbit = scene.Add("BlimpOrbit", {}, Euler(0, -35, 0));
    orbit.Add<game::EndlessRotation>().speed = {0, 0.015f, 0};
    AddProp(orbit, Blimp(kTeal), {{0, 68, 190}});
}

void AddAdverts(Scene& scene) {
    std::vector<BoardPlace> boards;
    // Starts at 22.5 degrees, half of the 45 degree step.
    for (const Place& place : Ring(8, kRadius - 0.4f, 22.5f, 3.7f)) boards.push_back({place.position, place.yaw, 14});
    AddAdvertBoards(scene, boards);
    scene.Add("LeavingAdvert").Add<game::ArenaInter>();
}

}  // namespace

// A lane 30 m wide along the z axis stays clear from wall to wall, for run-ups.
void BuildArena(Scene& scene) {
    SetSky(Sky::LateAfternoon, 1000).sun.elevation = 44;
    const Scenery scenery{scene};
    scenery.Add(Floor());
    AddStadium(scenery, kRadius, kOrange, kTeal);
    AddScoreboard(scenery, {{0, kStadiumRoofHeight - 11, kRadius + 6}});
    AddBlimp(scene);
    AddAdverts(scene);

    // The stunts stand in mirrored pairs at 33 and 82 m from the z axis, which leaves the lane
    // between them free.
    for (const float side : {-1.f, 1.f}) {
        scenery.Add(TableTop({10, 1.6f, 10}, 8, kTeal), {{side * 33, 0, 0}});
        AddHoopJump(scenery, {{side * 82, 0, 0}});
    }
    for (const Place& corner : Ring(4, 84, 45)) {
        scenery.AddMixed({Barrel(kOrange), Barrel(kTeal)}, Within(corner, Pyramid(3, {0.86f, 1.2f})));
        scenery.AddAll(TrafficCone(), Within(corner, Row(2, {-4, 0, -2}, {4, 0, -2})));
    }
    // Eight bays from 11.25 degrees on lie 11.25 degrees, or about 21 m along the wall, from the
    // nearest advert board, so the tyres don't hide it.
    for (const Place& bay : Ring(8, kRadius - 1, 11.25f))
        scenery.AddMixed({TyreStack(), TyreStack(kOrange)}, Within(bay, Row(6, {-3.4f, 0, 0}, {3.4f, 0, 0})));

    // Twelve spawns from 165 degrees on are 30 degrees apart, so the nearest to the z axis are 15
    // degrees off it: 62 m times sin 15 is 16 m, just outside the lane's half width of 15.
    AddLevel(scene, {.modes = kWheelModes,
                     .spawns = Positions(Ring(12, 62, 165)),
                     .heals = Positions(Ring(6, 50)),
                     .botField = Bounds::Around({}, {240, 20, 240})});
}

}  // namespace content
