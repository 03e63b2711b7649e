/*
 * Builds the room behind the menu: its light, its shell, and the furniture along four walls. The
 * functions in the unnamed namespace make props and know nothing of the room's heading;
 * AddGarageRoom turns the whole by the view's yaw and sets them out. Wall pieces share one
 * convention, with the wall at z = 0 and the room toward -z, so a single helper can place them on
 * whichever wall is wanted. Lamps and dark corners are mostly painted into the vertex colours.
 */
#include "content/props/garage_room.h"

#include "content/props/clutter.h"
#include "content/props/prop.h"
#include "content/props/structures.h"
#include "content/screens/kit/theme.h"
#include "engine/render/environment.h"

namespace content {

using namespace engine;

namespace {

// From the middle to a wall. The floor, the roof, the walls and the ring they stand on all derive
// from it, but the places of the furniture are plain numbers and would not follow a change.
constexpr float kHalfWidth = 9;
constexpr float kHeight = 6.5f;
constexpr float kStandRadius = 3.1f;

constexpr Color kWall = Color::Hex(0x56668F);
constexpr Color kSkirting = Color::Hex(0x232B44);
constexpr Color kIron = Color::Hex(0x2A3044);
constexpr Color kRubber = Color::Hex(0x1D1F26);
constexpr Color kToolRed = Color::Hex(0xD93A32);
constexpr Color kWarmLight = Color::Hex(0xFFF1D0);
constexpr Color kNeon = Color::Hex(0x4FD8FF);
constexpr PropTraits kShadowless{.castsShadow = false};

// Replaces the whole environment, so settings not named here go back to their defaults. The sun's
// azimuth is relative to the view, which keeps the light on the stand the same for any yaw.
void SetWorkshopLight(float viewYaw) {
    Environment::Current() = {
        .sun = {.elevation = 58, .azimuth = viewYaw + 150, .color = {0.56f, 0.51f, 0.42f}, .shadowReach = 13},
        .skyLight = {0.64f, 0.66f, 0.76f},
        .groundLight = {0.48f, 0.46f, 0.52f},
        .sky = {.visible = false,
                .zenith = Color::Hex(0x3C4A78),
                .horizon = Color::Hex(0xC9D6F2),
                .ground = Color::Hex(0x1C2030)},
        .fog = {.enabled = false}};
}

// The shell

/// Bright round the stand, and dim toward the walls.
Prop Floor() {
    PropBuilder floor;
    // The 1 m cells give Shade vertices to colour between the middle and the walls. With one large
    // quad only its corners would count.
    floor.Of(Surface::Concrete).Cells(1).Plane({}, Vec2{2 * kHalfWidth});
    floor.Shade([](const Vec3& place, const Vec3&, const Color&) {
        // Full brightness holds up to 2.5 m from the middle and the darkest tone starts at 9.5 m.
        // At 6 m the blend is exactly half.
        return Lerp(Color::Hex(0x9AA3BC), Color::Hex(0x363E59), SmoothStep(0, 1, (Length(place) - 2.5f) / 7));
    });
    floor.Of(Surface::Marking, theme::kAccent.Shaded(0.8f)).Cells(0);
    // The lines are 6.4 m out, so their middles form a square of 12.8 m. The extra 0.15 m is the
    // width of a line, and fills the corners.
    for (const Place& side : Ring(4, 6.4f)) floor.At(side.position, {0, side.yaw, 0}).Plane({}, {12.95f, 0.15f});
    return floor.Finish("Floor", kShadowless);
}

Prop Stand() {
    constexpr float kTop = kGarageStandHeight;
    PropBuilder stand;
    // The top is split at 1.8 m to get a circle of vertices there. The shade grows with the square
    // of the distance, so it is about a third of the way at 1.8 m, where a single ring would blend
    // evenly to the edge.
    stand.Of(Surface::Plain).Ring({0, kTop, 0}, 0, 1.8f, 56).Ring({0, kTop, 0}, 1.8f, kStandRadius - 0.16f, 56);
    stand.Shade([](const Vec3& place, const Vec3&, const Color&) {
        return Lerp(Color::Hex(0xC4CCE0), Color::Hex(0x66718F), Square(Length(place) / kStandRadius));
    });
    // The side slopes from 3.4 m at the floor to 3.18 m at the top and then runs in to 3.02 m. The
    // bright ring after it fills the gap that is left to the top, from 2.94 to 3.02 m.
    stand.Tint(kIron).Lathe({{kStandRadius + 0.3f, 0}, {kStandRadius + 0.08f, kTop}, {kStandRadius - 0.08f, kTop}}, 56);
    stand.Of(Surface::Bright, theme::kAccent).Ring({0, kTop, 0}, kStandRadius - 0.16f, kStandRadius - 0.08f, 56);
    // Halfway up, the sloping side is about 3.29 m out, so lamps at 3.3 m sit right on it. A
    // change to the slope must move them too.
    for (const Place& lamp : Ring(28, kStandRadius + 0.2f, 0, kTop / 2)) {
        stand.Tint(kWarmLight).At(lamp.position, {32, lamp.yaw, 0}).Box({}, {0.22f, 0.02f, 0.05f});
    }
    // The block's upper face is level with the top of the stand. It is 10 m wide, so this level
    // goes on past the visible edge, out to 5 m on each side.
    return stand.Block({0, kTop - 0.5f, 0}, {10, 1, 10}).Finish("Stand", kShadowless);
}

Prop Roof() {
    PropBuilder roof;
    // The plane faces up by default, and half a turn about x makes it face the room. The frame is
    // then reset, as the beams are given in the room's coordinates.
    roof.Of(Surface::Plain, kSkirting).At({0, kHeight, 0}, {180, 0, 0}).Plane({}, Vec2{2 * kHalfWidth}).At({});
    for (const float z : {-6.f, -2.f, 2.f, 6.f}) {
        roof.Of(Surface::Plain, kIron).Box({0, kHeight - 0.25f, z}, {2 * kHalfWidth, 0.5f, 0.3f});
        // The lamps are 0.08 m high with their middle 0.54 m below the roof, so they touch the
        // underside of the beams at 0.5 m.
        for (const float x : {-5.f, 0.f, 5.f})
            roof.Of(Surface::Bright, kWarmLight).Box({x, kHeight - 0.54f, z}, {3.2f, 0.08f, 0.26f});
    }
    return roof.Finish("Roof", kShadowless);
}

/// Like all that stands at a wall, it is seen along +z, and the wall is at z = 0.
Prop Wall() {
    PropBuilder wall;
    // The bricks start at 1.2 m, since the skirting and the accent strip cover the part below. The
    // turn of -90 degrees stands the plane up to face -z.
    wall.Of(Surface::Bricks)
        .Cells(0.75f)
        .At({0, (kHeight + 1.2f) / 2, 0}, {-90, 0, 0})
        .Plane({}, {2 * kHalfWidth, kHeight - 1.2f});
    wall.Shade([](const Vec3& place, const Vec3&, const Color&) {
        // Measures how far a vertex is from the nearest of three pools of light, at x -6.5, 0 and
        // 6.5 and 3 m up. A distance of 0 gives 1.2 times the colour, and 1 gives 0.45. At x = 5
        // the sideways part is (5 - 6.5) / 4 = -0.375. The change from one pool to the next at x =
        // 4 falls behind the pillars, which span 3.95 to 4.45.
        const float fromLamp =
            Length(Vec2{(std::abs(place.x) < 4 ? place.x : std::abs(place.x) - 6.5f) / 4, (place.y - 3) / 3.4f});
        return kWall.Shaded(Lerp(1.2f, 0.45f, fromLamp));
    });
    wall.Of(Surface::Plain, kSkirting).Cells(0).At({}).Box({0, 0.55f, 0}, {2 * kHalfWidth, 1.1f, 0.1f});
    wall.Tint(theme::kAccent).Box({0, 1.18f, 0}, {2 * kHalfWidth, 0.16f, 0.12f});
    wall.Tint(tint::kSteel.Shaded(0.6f)).Cylinder({-kHalfWidth, 5.2f, -0.5f}, {kHalfWidth, 5.2f, -0.5f}, 0.16f, 8);
    // There is a pillar at the left end but none at the right. Four walls in a ring thus put one
    // in each corner, not two.
    for (const float x : {-kHalfWidth, -4.2f, 4.2f}) {
        wall.Of(Surface::Plain, kIron).Box({x, kHeight / 2, -0.1f}, {0.5f, kHeight, 0.5f});
        wall.Of(Surface::Hazard).Box({x, 0.5f, -0.1f}, {0.56f, 1, 0.56f});
        wall.Of(Surface::Bright, kNeon).Box({x, 2.9f, -0.37f}, {0.07f, 2.6f, 0.05f});
    }
    return wall.Finish("Wall", kShadowless);
}

/// With the dusk behind it.
Prop Window() {
    PropBuilder window;
    window.Of(Surface::Bright).Sign({0, 3.4f, -0.06f}, {3, 1.5f});
    // Only the pane exists at this point, so the frame added later keeps its own colour. The lower
    // corners get the orange and the upper ones the violet, and the face blends between them.
    window.Shade(
        [](const Vec3& place, const Vec3&, const Color&) { return Color::Hex(place.y < 3.4f ? 0xFFB072 : 0x6A5AC8); });
    window.Of(Surface::Plain, kIron);
    for (const float x : {-1.5f, -0.75f, 0.f, 0.75f, 1.5f}) window.Box({x, 3.4f, -0.08f}, {0.08f, 1.5f, 0.1f});
    for (const float y : {2.65f, 3.4f, 4.15f}) window.Box({0, y, -0.08f}, {3.1f, 0.08f, 0.12f});
    return window.Finish("Window", kShadowless);
}

Prop RollerDoor() {
    PropBuilder door;
    // Twelve slats of 0.34 m reach 4.08 m, where the housing begins at 4.075 m. A different number
    // or height of slats has to be matched there.
    for (int slat = 0; slat < 12; ++slat) {
        door.Of(Surface::Plain, tint::kSteel.Shaded(slat % 2 ? 0.72f : 0.62f))
            .BevelledBox({0, 0.17f + 0.34f * static_cast<float>(slat), -0.12f}, {6.4f, 0.34f, 0.16f}, 0.04f);
    }
    door.Tint(kIron).Box({0, 4.35f, -0.25f}, {7.2f, 0.55f, 0.5f});
    for (const float x : {-3.35f, 3.35f}) door.Of(Surface::Hazard).Box({x, 2.05f, -0.15f}, {0.3f, 4.1f, 0.3f});
    return door.Finish("Door", kShadowless);
}

// Unlike the other wall pieces, this one has its origin in its own middle, so the caller lifts it
// to its height.
Prop NameBoard() {
    constexpr Vec2 kSize{5.8f, 1.35f};
    PropBuilder board;
    // The accent box is 0.05 m larger on every side and ends 0.03 m behind the dark one, so it
    // shows as a border.
    board.Of(Surface::Bright, theme::kAccent).Box({0, 0, -0.08f}, {kSize + 0.1f, 0.1f});
    board.Tint(theme::kInk).Box({0, 0, -0.1f}, {kSize, 0.12f});
    return board.Finish("NameBoard", kShadowless);
}

// Furniture

Prop ToolChest(const Color& color) {
    PropBuilder chest;
    chest.Of(Surface::Plain, color).BevelledBox({0, 0.65f, -0.45f}, {1.3f, 1.05f, 0.6f}, 0.03f);
    chest.Tint(kRubber).Box({0, 1.19f, -0.45f}, {1.34f, 0.05f, 0.64f});
    for (const float x : {-0.5f, 0.5f}) chest.Box({x, 0.07f, -0.62f}, {0.08f, 0.14f, 0.14f});
    for (const float y : {0.35f, 0.6f, 0.82f, 1.02f}) chest.Tint(theme::kSilver).Box({0, y, -0.76f}, {1, 0.04f, 0.04f});
    return chest.Weather(0.7f).Finish("ToolChest", kShadowless);
}

Prop Workbench() {
    PropBuilder bench;
    bench.Of(Surface::Plain, tint::kWood).Box({0, 0.95f, -0.5f}, {3.2f, 0.1f, 0.85f});
    bench.Tint(tint::kWood.Shaded(0.7f)).Box({0, 1.85f, -0.1f}, {3.2f, 1.1f, 0.06f});
    for (const float x : {-1.15f, 1.15f}) bench.Tint(Color::Hex(0x2F66C4)).Box({x, 0.45f, -0.5f}, {0.8f, 0.9f, 0.7f});
    for (int i = 0; i < 9; ++i) {
        // The lengths run from 0.35 to 0.79 m and start over at the sixth tool. The middle of a
        // tool is half its length below 2.2 m, so all hang from one line.
        const float x = -1.3f + 0.32f * static_cast<float>(i), length = 0.35f + 0.11f * static_cast<float>(i % 5);
        bench.Tint(i < 5 ? theme::kSilver : kToolRed).Box({x, 2.2f - length / 2, -0.15f}, {0.05f, length, 0.03f});
        bench.Tint(theme::kSilver).Box({x, 2.2f, -0.15f}, {i < 5 ? 0.11f : 0.2f, 0.1f, 0.05f});
    }
    bench.Tint(kToolRed).BevelledBox({-0.8f, 1.13f, -0.55f}, {0.6f, 0.26f, 0.3f}, 0.03f);
    bench.Tint(theme::kGood).Cylinder({0.9f, 1, -0.5f}, {0.9f, 1.3f, -0.5f}, 0.11f, 8);
    bench.Weather(0.7f).Of(Surface::Bright, kWarmLight).Box({0, 2.44f, -0.2f}, {2.6f, 0.05f, 0.12f});
    return bench.Finish("Workbench", kShadowless);
}

/// Three shelves, of tyres or of boxes and cans.
Prop Rack(bool tyres) {
    constexpr Color kStock[]{tint::kWood, kToolRed, Color::Hex(0xD9C08A), theme::kBoost, theme::kAccent};
    PropBuilder rack;
    rack.Of(Surface::Plain, Color::Hex(0xE0762A));
    for (const float x : {-1.4f, 1.4f})
        rack.Box({x, 1.2f, -0.8f}, {0.08f, 2.4f, 0.08f}).Box({x, 1.2f, -0.15f}, {0.08f, 2.4f, 0.08f});
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.15f + 0.8f * static_cast<float>(shelf);
        rack.At({}).Tint(tint::kSteel).Box({0, y, -0.48f}, {2.8f, 0.06f, 0.7f});
        for (int i = 0; i < 4; ++i) {
            // Moves the origin to a spot on the shelf, so tyres and boxes need no shelf height of
            // their own. The reset for the next shelf is needed because this frame stays set.
            rack.At({-1.02f + 0.68f * static_cast<float>(i), y, -0.5f});
            if (tyres) {
                // Tyre, rim and hub are nested cylinders, and each reaches 0.01 m further toward
                // -z than the one before, so all three show from the front. The tyre's lowest
                // point is 0.03 m up, on the shelf's upper face.
                rack.Tint(kRubber).Cylinder({0, 0.35f, -0.14f}, {0, 0.35f, 0.14f}, 0.32f);
                rack.Tint(shelf == 1 ? theme::kGold : theme::kSilver)
                    .Cylinder({0, 0.35f, -0.15f}, {0, 0.35f, 0}, 0.19f, 10);
                rack.Tint(kIron).Cylinder({0, 0.35f, -0.16f}, {0, 0.35f, 0}, 0.07f, 6);
            } else {
                // Heights cycle through 0.3, 0.4 and 0.5 m, shifted from shelf to shelf: the
                // lowest has 0.3, 0.5, 0.4, 0.3. The width is 0.85 m less the height, so tall
                // boxes are narrow.
                const float height = 0.3f + 0.1f * static_cast<float>((i * 2 + shelf) % 3);
                rack.Tint(kStock[(i + shelf * 2) % 5]).Box({0, height / 2, 0}, {0.85f - height, height, 0.45f});
            }
        }
    }
    return rack.Weather(0.9f).Finish("Rack", kShadowless);
}

// Replaces all the traits a prop came with, not just its shadow, so barrels and cones made for
// other places stand here as plain scenery.
Prop Fixed(Prop prop) {
    prop.traits = kShadowless;
    return prop;
}

}  // namespace

void AddGarageRoom(Scene& scene, float viewYaw) {
    SetWorkshopLight(viewYaw);
    const Scenery scenery{scene};
    for (const Prop& prop : {Floor(), Stand(), Roof()}) scenery.Add(prop, {{}, viewYaw});

    // The order matters: the first wall is the one toward the view, and the rest follow in quarter
    // turns. The names below rely on it.
    const Places walls = Ring(4, kHalfWidth, viewYaw);
    const Place &back = walls[0], &right = walls[1], &front = walls[2], &left = walls[3];
    // Gives a spot by its distance along the wall, positive to the right for someone who faces it,
    // and by its distance into the room. The sign is turned because the room is toward -z.
    const auto at = [](const Place& wall, float x, float away = 0) {
        return Place{wall.Point({x, 0, -away}), wall.yaw};
    };
    scenery.AddAll(Wall(), walls);
    // Walls with a door or the name board have windows only near their ends. The right wall has
    // two more, at -2 and 2, between its pillars.
    scenery.AddAll(Window(), {at(back, -6.6f), at(back, 6.6f), at(left, -6.6f), at(left, 6.6f), at(right, -2),
                              at(right, 2), at(right, -6.6f), at(right, 6.6f), at(front, -6.6f), at(front, 6.6f)});
    scenery.AddAll(RollerDoor(), {left, front});
    SceneObject& board = scenery.Add(NameBoard(), {back.Point({0, 3.3f, 0}), back.yaw});
    // The letters are 0.02 m in front of the dark face, which ends at z -0.16. They belong to the
    // board's object and so use its coordinates.
    AddLettering(board, "CRUMPLE", {{0, 0, -0.18f}}, {5.4f, 1.35f}, theme::kAccent);

    scenery.AddAll(Workbench(), {at(back, 0), at(right, 0)});
    scenery.AddAll(ToolChest(kToolRed), {at(back, -2.8f), at(back, 2.8f), at(right, 2.8f), at(front, 5.4f)});
    // The racks are 2.4 m high and fit under the windows, whose frames start at about 2.6 m.
    scenery.AddAll(Rack(true), {at(back, 6.5f), at(left, -6.5f), at(right, 6.5f)});
    scenery.AddAll(Rack(false), {at(back, -6.5f), at(right, -6.5f), at(front, -6.5f)});
    scenery.AddMixed(
        {Fixed(Barrel(theme::kBoost)), Fixed(Barrel(theme::kAccent))},
        {at(left, 5.4f, 0.7f), at(left, 6.4f, 0.7f), at(left, 7.3f, 1.3f), at(right, -2.9f, 0.7f), at(front, 7, 0.8f)});
    scenery.AddAll(Fixed(TrafficCone()),
                   {at(back, -4.6f, 2.2f), at(back, 5.4f, 2), at(left, 3, 1.2f), at(front, -3, 1.2f)});
}

}  // namespace content
