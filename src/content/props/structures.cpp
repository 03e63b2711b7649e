/*
 * Builds houses, towers and street furniture from simple solids, handed one after another to a
 * PropBuilder. Of, Tint and At set the surface, colour and frame for the parts that follow, so the
 * order of the calls matters. Building and House both start from Walls, which hands its builder on
 * with the frame back at the origin. The sign and the gate also place their finished prop in the
 * scenery, then hang lettering on the object they get back.
 */
#include "content/props/structures.h"

#include "engine/render/noise.h"

namespace content {

using namespace engine;

namespace {

constexpr float kStorey = 3.2f;
constexpr Color kIron = Color::Hex(0x4A5262);
constexpr Color kPane = Color::Hex(0x3F5F86);
constexpr Color kLitPane = Color::Hex(0xFFD983);
constexpr float kLetteringUnits = 200;  // The height of its canvas.

void AddWindows(PropBuilder& house, const Vec3& size, bool lit) {
    for (int side = 0; side < 4; ++side) {
        // Each side is laid out as if it faced -z and then turned into place, so on sides 1 and 3
        // width and depth swap.
        const float width = side % 2 ? size.z : size.x, depth = side % 2 ? size.x : size.z;
        const int columns = std::max(1, FloorToInt(width / 3));
        house.At({}, {0, 90.f * side, 0});
        // The 0.1 forgives a wall a little short of a whole storey: 6.1 m / 3.2 is 1.91, which
        // still gives two rows.
        for (int storey = 0; storey < FloorToInt(size.y / kStorey + 0.1f); ++storey) {
            for (int column = 0; column < columns; ++column) {
                // Hash is fed only column, storey and side, so blocks of one size light the same
                // windows. An unlit pane takes its shade from the same number.
                const float chance = Hash(column, storey, side);
                if (lit && chance > 0.45f) {
                    house.Of(Surface::Bright, kLitPane);
                } else {
                    house.Of(Surface::Plain, kPane.Shaded(0.8f + 0.5f * chance));
                }
                // The middles of equal columns: a wall of 12 m has four, at -4.5, -1.5, 1.5 and
                // 4.5.
                const float x = ((column + 0.5f) / columns - 0.5f) * width;
                house.Sign({x, storey * kStorey + 1.9f, -depth / 2 - 0.08f}, {1.6f, 1.5f});
            }
        }
    }
    // Callers of Walls add their roofs to this same builder, so the turn of the last side must not
    // linger.
    house.At({});
}

PropBuilder Walls(const Vec3& size, const Color& color, bool windowsLit) {
    PropBuilder house;
    // One metre taller than `size` and half a metre lower, so it spans -1 to size.y and its foot
    // is sunk in the ground.
    house.Of(Surface::Plain, color).SolidBox({0, size.y / 2 - 0.5f, 0}, size + kUp).Weather(size.y);
    AddWindows(house, size, windowsLit);
    return house;
}

}  // namespace

Prop Building(const Vec3& size, const Color& walls, bool windowsLit) {
    PropBuilder block = Walls(size, walls, windowsLit);
    block.Of(Surface::Plain, Lerp(walls, kWhite, 0.5f))
        .Box({0, size.y + 0.2f, 0}, {size.x + 0.6f, 0.5f, size.z + 0.6f});
    block.Tint(walls.Shaded(0.7f)).Box({size.x / 6, size.y + 1.2f, 0}, {size.x / 3, 1.8f, size.z / 3});
    return block.Finish("Building");
}

Prop House(const Vec3& size, const Color& walls, const Color& roof) {
    PropBuilder house = Walls(size, walls, false);
    const float half = size.x / 2, ridge = size.x * 0.38f, eaves = half + 0.6f;
    house.Of(Surface::Plain, walls).At({0, size.y, 0}).Extrude({{-half, 0}, {0, ridge}, {half, 0}}, size.z);
    // The outline is a bent strip whose underside meets the gable's slope. For a width of 10 m the
    // ridge is 3.8 and the strip peaks at 4.2, with its eaves 0.6 m beyond the walls.
    house.Tint(roof).Extrude(
        {{-eaves, -0.5f}, {-eaves, -0.1f}, {0, ridge + 0.4f}, {eaves, -0.1f}, {eaves, -0.5f}, {0, ridge}}, size.z + 1);
    // Still in the frame at the top of the walls. At that width the chimney spans 1.52 to 4.56:
    // its foot is buried in the gable and its top clears the ridge.
    house.Tint(tint::kBrick).Box({half / 2, ridge * 0.8f, size.z / 4}, {0.8f, ridge * 0.8f, 0.8f});
    return house.Finish("House");
}

Prop Lighthouse(const Color& bands) {
    PropBuilder tower;
    for (int band = 0; band < 6; ++band) {
        tower.Of(Surface::Plain, band % 2 ? kWhite : bands);
        // Each band begins at the radius where the one below ended: band 0 narrows from 7 to 6.5,
        // band 5 from 4.5 to 4 at a height of 42.
        tower.Lathe({{7 - 0.5f * band, 7.f * band}, {6.5f - 0.5f * band, 7.f * (band + 1)}}, 12, 60);
    }
    tower.Tint(Color::Hex(0x39406B))
        .Lathe({{4, 41}, {5.8f, 42.5f}, {5.8f, 44}, {0, 44}}, 12)
        .Lathe({{0, 49}, {4.6f, 49}, {0, 54}}, 12);
    tower.Of(Surface::Bright, Color::Hex(0xFFF0A8)).Cylinder({0, 44, 0}, {0, 49, 0}, 3.2f);
    return tower.Block({0, 20, 0}, {11, 40, 11}).Finish("Lighthouse");
}

Prop Container(const Color& color) {
    PropBuilder box;
    box.Of(Surface::Plain, color.Shaded(0.85f)).SolidBox({0, 1.3f, 0}, {2.4f, 2.56f, 6});
    box.Tint(color);
    // The ribs stand out 6 cm from each side wall, and the end ones reach z = 3.1.
    for (const Place& rib : Row(7, {0, 1.3f, -2.92f}, {0, 1.3f, 2.92f})) box.Box(rib.position, {2.52f, 2.6f, 0.36f});
    box.Tint(Lerp(color, kWhite, 0.6f));
    // At 6.3 m long, these bars stick out 5 cm beyond the end ribs and so show only at the two
    // ends.
    for (const float x : {-0.3f, 0.3f}) box.Box({x, 1.3f, 0}, {0.07f, 2.3f, 6.3f});
    return box.Weather(2).Finish("Container");
}

Prop Flag(const Color& color) {
    PropBuilder flag;
    flag.Of(Surface::Plain, kWhite).Cone({}, {0, 7, 0}, 0.1f, 0.06f, 4);
    const auto edge = [](int fold, float side) {
        // The cloth tapers from 1.6 m high at the pole to 0.16 m at fold 4, and every odd edge is
        // pushed 0.2 m aside to make it ripple.
        return Vec3{0.7f * fold, 6.1f + side * (0.8f - 0.18f * fold), fold % 2 ? 0.2f : 0};
    };
    flag.Tint(color);
    for (int fold = 0; fold < 4; ++fold) {
        const Vec3 a = edge(fold, -1), b = edge(fold, 1), c = edge(fold + 1, 1), d = edge(fold + 1, -1);
        // Drawn in both windings, so that the cloth is seen from either side.
        flag.Quad(a, b, c, d).Quad(d, c, b, a);
    }
    return flag.Finish("Flag");
}

Prop StreetLamp(const Color& glow) {
    PropBuilder lamp;
    lamp.Of(Surface::Plain, kIron).Cone({0, -0.3f, 0}, {0, 6.6f, 0}, 0.17f, 0.09f, 5);
    lamp.Beam({0, 6.5f, 0}, {0, 7, 1.3f}, {0.12f, 0.12f}).Box({0, 7.05f, 1.7f}, {0.5f, 0.16f, 1.1f});
    lamp.Of(Surface::Bright, glow).Box({0, 6.9f, 1.7f}, {0.4f, 0.16f, 0.9f});
    return lamp.Block({0, 3, 0}, {0.35f, 6, 0.35f}).Finish("StreetLamp");
}

Prop Floodlight(float height) {
    PropBuilder mast;
    // The head is modelled for a mast of 16 m and scales with the height: at 8 m it is half as
    // large.
    const float unit = height / 16;
    mast.Of(Surface::Plain, Color::Hex(0xD5DAE3)).Cone({}, {0, height, 0}, unit * 0.4f, unit * 0.2f, 6);
    mast.Tint(kIron).At({0, height, -unit * 0.3f}, {-20, 0, 0}, Vec3(unit)).Box({}, {4.4f, 2.5f, 0.4f});
    mast.Of(Surface::Bright, Color::Hex(0xFFF8DC));
    for (const float y : {-0.55f, 0.55f}) {
        for (const Place& lamp : Row(4, {-1.56f, y, -0.25f}, {1.56f, y, -0.25f}))
            mast.Sign(lamp.position, {0.85f, 0.9f});
    }
    return mast.Block({0, height / 2, 0}, {unit * 0.7f, height, unit * 0.7f}).Finish("Floodlight");
}

void AddLettering(SceneObject& parent, const Words& words, const Place& centre, const Vec2& size, const Color& color) {
    SceneObject& holder = parent.AddChild("Lettering", centre.position, Euler(0, centre.yaw, 0));
    // The canvas is 200 units high whatever its size in metres, so the letters fill the same share
    // of it. For 16 by 2.7 m a unit is 0.0135 m and the canvas about 1185 units wide.
    const float metresPerUnit = size.y / kLetteringUnits;
    const Node canvas = AddWorldCanvas(holder, "Face", size / metresPerUnit, metresPerUnit);
    AddHeading(canvas, "Words", words, kLetteringUnits * 0.8f).Fill().Align({0.5f, 0.5f}).Tint(color);
}

SceneObject& AddSign(const Scenery& scenery, const Place& place, const Words& words, const Color& color, float width) {
    const Vec2 board{width, width * 0.3f};
    const float middle = 2.4f + board.y / 2;
    PropBuilder sign;
    sign.Of(Surface::Plain, kIron);
    for (const float side : {-1.f, 1.f})
        sign.SolidBox({side * width * 0.38f, middle / 2 - 0.25f, 0.2f}, {0.25f, middle + 0.5f, 0.25f});
    sign.Tint(kWhite).Box({0, middle, 0}, {board + 0.3f, 0.16f});
    sign.Tint(color).Box({0, middle, -0.06f}, {board, 0.16f});
    SceneObject& object = scenery.Add(sign.Finish("Sign"), place);
    // Each layer lies further toward the reader: white rim at -0.08, coloured face at -0.14, words
    // at -0.2.
    AddLettering(object, words, {{0, middle, -0.2f}}, board * 0.85f);
    return object;
}

SceneObject& AddGate(const Scenery& scenery, const Place& place, const Words& words, const Color& color, float width) {
    constexpr float kClearance = 7, kBoard = 3;
    PropBuilder gate;
    for (const float side : {-1.f, 1.f}) {
        // Keeps the whole `width` free: at 16 the posts stand at 8.8 with their inner faces at
        // 8.2, and the striped feet reach in to 8.05.
        const float x = side * (width / 2 + 0.8f);
        gate.Of(Surface::Plain, kWhite).SolidBox({x, kClearance / 2, 0}, {1.2f, kClearance, 1.2f});
        gate.Of(Surface::Hazard).Box({x, 0.4f, 0}, {1.5f, 2, 1.5f});
    }
    gate.Of(Surface::Chequer).Box({0, kClearance + 0.5f, 0}, {width + 3, 1, 1.3f});
    gate.Of(Surface::Plain, color).SolidBox({0, kClearance + 1 + kBoard / 2, 0}, {width + 3.4f, kBoard, 1.6f});
    SceneObject& object = scenery.Add(gate.Finish("Gate"), place);
    // The board is 1.6 m deep, so a ring of radius 0.9 holds the words 0.1 m off each face. The
    // half turn is needed because words are read along their own +z, toward the board.
    for (const Place& face : Ring(2, 0.9f, 0, kClearance + 1 + kBoard / 2))
        AddLettering(object, words, {face.position, face.yaw + 180}, {width, kBoard * 0.9f});
    return object;
}

}  // namespace content
