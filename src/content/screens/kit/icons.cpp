/*
 * Draws the icons from shapes and hands them out as sprites. SpriteOf looks an icon up in its
 * cache and on the first request has DrawnSprite make a texture, whose paint job calls LayersOf
 * and then Paint. LayersOf gives coloured layers for the coin, the pumpkin, the medals and the
 * flags, and for the rest a single white layer with the shape from Symbol, ready to be tinted.
 * Coordinates are those of the square from -50 to 50.
 */
#include "content/screens/kit/icons.h"

#include <map>

#include "content/screens/kit/theme.h"
#include "engine/scene/head_start.h"

namespace content {

using namespace engine;
using namespace drawing;

namespace {

constexpr int kIconPixels = 128;
constexpr float kBold = 14, kLine = 9;

Shape Chevron() { return Stroke({{-26, -12}, {0, 16}, {26, -12}}, kBold + 2); }
Shape Cross() { return Stroke({{-32, 0}, {32, 0}}, kBold) | Stroke({{0, -32}, {0, 32}}, kBold); }
// Growing a polygon also rounds its corners, here with a radius of 6, which is why many of the
// outlines below are grown.
Shape Triangle() { return Polygon({{-20, -30}, {32, 0}, {-20, 30}}).Grown(6); }
Shape Hoop(float radius, float width = kLine) { return Disc({}, radius).Outline(width); }
// The shoulders' slab runs down to -72 and the second slab cuts it off at -40, which keeps the
// rounded corners on top and leaves a flat bottom. The head ends at 2 and the shoulders start at
// -4, a gap of 6.
Shape Bust() { return Disc({0, 21}, 19) | (Slab({0, -38}, {70, 68}, 28) & Slab({0, -12}, {100, 56})); }

Shape Arrow() { return Polygon({{0, 40}, {34, 2}, {13, 2}, {13, -38}, {-13, -38}, {-13, 2}, {-34, 2}}).Grown(3); }

// The tip is at 56, outside the square, so the sword fits only when turned: at 45 degrees the tip
// lies about 39.6 out on both axes.
Shape Sword() {
    return Polygon({{0, 56}, {7, 44}, {7, -20}, {-7, -20}, {-7, 44}}) | Stroke({{-15, -24}, {15, -24}}, 8) |
           Stroke({{0, -24}, {0, -48}}, 9);
}

Shape Flame() { return Disc({0, -14}, 31) | Polygon({{-30, -6}, {-20, 22}, {-10, 12}, {6, 46}, {29, -2}}); }

Shape SideOfCar() {
    const Shape body = Polygon({{-44, -12}, {-44, 5}, {-31, 8}, {-20, 23}, {9, 23}, {23, 8}, {44, 2}, {44, -12}});
    const Shape windows = Polygon({{-24, 8}, {-17, 19}, {7, 19}, {17, 8}}) - Slab({-4, 14}, {4, 20});
    const Shape wheels = Disc({25, -15}, 11).Mirrored();
    // The body gives way to the wheels grown by 3, which leaves a gap around each. A wheel minus
    // itself shrunk by 7 is a ring from 4 to 11.
    return (body.Grown(3) - windows - wheels.Grown(3)) | (wheels - wheels.Grown(-7));
}

// Minus binds tighter than &, and & tighter than |, so a | b - c cuts only b. A cut through a
// whole union needs brackets round the union.
Shape Symbol(Icon icon) {
    switch (icon) {
        case Icon::Play: return Triangle();
        case Icon::Pause: return Slab({17, 0}, {22, 72}, 6).Mirrored();
        case Icon::Close: return Cross().Scaled(1.1f).Turned(45);
        case Icon::Check: return Stroke({{-32, -2}, {-11, -24}, {33, 25}}, kBold + 2);
        case Icon::Plus: return Cross();
        case Icon::Minus: return Stroke({{-32, 0}, {32, 0}}, kBold);
        case Icon::Left: return Chevron().Turned(-90);
        case Icon::Right: return Chevron().Turned(90);
        case Icon::Up: return Chevron();
        case Icon::Down: return Chevron().Turned(180);
        case Icon::Arrow: return Arrow();
        case Icon::Home:
            return Polygon({{0, 39}, {41, 2}, {29, 2}, {29, -35}, {-29, -35}, {-29, 2}, {-41, 2}}).Grown(4) -
                   Slab({0, -30}, {20, 44}, 5);
        // Each bar crosses the whole wheel and makes two teeth. Eight copies, 45 degrees apart,
        // give eight teeth, each drawn twice; four copies would be 90 degrees apart and give only
        // four.
        case Icon::Settings: return (Disc({}, 33) | Slab({}, {19, 90}, 5).Around(8)) - Disc({}, 15);
        // The arc runs clockwise from 75 degrees past the top to 365, and the arrowhead fills the
        // start of the 70 degree gap, with its base at the arc's end.
        case Icon::Restart: return Arc({0, -3}, 31, 75, 365, 12) | Polygon({{2, 44}, {24, 27}, {2, 11}}).Grown(3);
        case Icon::Power: return Arc({0, -4}, 33, 42, 318, 12) | Stroke({{0, 2}, {0, 39}}, 12);
        case Icon::Lock:
            return (Slab({0, -17}, {68, 52}, 10) | Slab({0, 12}, {38, 54}, 19).Outline(10)) - Disc({0, -12}, 8) -
                   Stroke({{0, -14}, {0, -28}}, 7);
        case Icon::Pencil:
            return (Polygon({{-10, 48}, {10, 48}, {10, -28}, {0, -50}, {-10, -28}}).Grown(2) - Slab({0, 31}, {40, 5}))
                .Turned(45);
        case Icon::Video: return Slab({}, {92, 68}, 16) - Triangle().Scaled(0.5f);
        case Icon::Globe:
            // The slab is 100 wide, so its ends fall outside the disc of radius 40 and only its
            // long edges remain, as lines at 14 and -14.
            return Hoop(40, 7) | Oval({}, {19, 40}).Outline(5) | (Slab({}, {100, 28}).Outline(6) & Disc({}, 40));
        case Icon::Person: return Bust();
        case Icon::People: {
            const Shape front = Bust().Scaled(0.85f).Moved({-15, -2});
            // Cutting the front figure, grown by 5, out of the back one leaves a gap of 5; without
            // it, two figures of one colour would run together. NoNetwork and Swords use the same
            // cut.
            return front | (Bust().Scaled(0.7f).Moved({22, 2}) - front.Grown(5));
        }
        case Icon::Sound:
            return Polygon({{-42, 12}, {-25, 12}, {-2, 32}, {-2, -32}, {-25, -12}, {-42, -12}}).Grown(3) |
                   Arc({}, 22, 55, 125, 8) | Arc({}, 41, 48, 132, 8);
        case Icon::Music:
            return Stroke({{-14, -26}, {-14, 28}, {32, 38}, {32, -16}}, 9) | Stroke({{-12, 22}, {30, 31}}, 10) |
                   Disc({-25, -27}, 15) | Disc({21, -17}, 15);
        case Icon::Monitor:
            return Slab({0, 9}, {80, 52}, 7).Outline(kLine) | Stroke({{-20, -36}, {20, -36}}, kLine) |
                   Slab({0, -27}, {12, 18});
        case Icon::NoNetwork: {
            const Shape slash = Stroke({{-32, 38}, {32, -34}}, 8);
            const Shape waves = Arc({0, -28}, 57, -45, 45, 11) | Arc({0, -28}, 33, -45, 45, 11) | Disc({0, -26}, 10);
            return (waves - slash.Grown(5)) | slash;
        }
        case Icon::Ring: return Hoop(42, 12);
        // The star reaches 43 up but only 43 * cos 36 = 34.8 down, so it is lowered to sit nearer
        // the middle.
        case Icon::Star: return Star(5, 43, 20).Grown(4).Moved({0, -3});
        case Icon::Trophy:
            return (Slab({0, 32}, {54, 84}, 26) & Slab({0, 10}, {100, 64})) | Arc({26, 20}, 15, 10, 190, 7).Mirrored() |
                   Slab({0, -20}, {12, 28}) | Slab({0, -36}, {48, 13}, 5);
        case Icon::Skull:
            return (Oval({0, 9}, {40, 36}) | Slab({0, -26}, {46, 34}, 8)) - Disc({17, 4}, 11).Mirrored() -
                   Polygon({{0, -6}, {6, -18}, {-6, -18}}) - Slab({8, -40}, {5, 20}).Mirrored();
        case Icon::Swords: return (Sword().Turned(-45) - Sword().Turned(45).Grown(3)) | Sword().Turned(45);
        case Icon::Target: return Hoop(31) | Stroke({{0, 24}, {0, 43}}, kLine).Around(4) | Disc({}, 9);
        case Icon::Flag:
            return Stroke({{-34, -42}, {-34, 38}}, kLine) | Slab({4, 15}, {72, 48}).Outline(5) |
                   Slab({-20, 27}, {24, 24}) | Slab({28, 27}, {24, 24}) | Slab({4, 3}, {24, 24});
        case Icon::Clock: return Hoop(39) | Stroke({{0, 22}, {0, 0}, {16, -11}}, kLine);
        case Icon::Hourglass:
            // One closed line that crosses itself at the centre draws both halves. Outline takes
            // the absolute distance, so it does not matter which side counts as inside.
            return Polygon({{-23, 38}, {23, 38}, {20, 22}, {-20, -22}, {-23, -38}, {23, -38}, {20, -22}, {-20, 22}})
                       .Outline(8) |
                   Polygon({{0, -10}, {22, -36}, {-22, -36}}) | Slab({0, 39}, {68, 10}, 4).Around(2);
        case Icon::Heart: return Disc({20, 15}, 24).Mirrored() | Polygon({{-38, -1}, {0, -40}, {38, -1}, {0, 15}});
        case Icon::Shield:
            return Polygon({{0, 40}, {31, 29}, {30, -4}, {19, -25}, {0, -40}, {-19, -25}, {-30, -4}, {-31, 29}})
                .Grown(5);
        case Icon::Gift:
            // Turned works about the middle of the square, so the loop of the bow is turned first
            // and moved afterwards; the other way round it would swing to another place.
            return ((Slab({0, -22}, {68, 42}, 5) | Slab({0, 13}, {82, 18}, 5)) - Slab({}, {9, 100})) |
                   Oval({}, {13, 8}).Outline(6).Turned(-25).Moved({14, 34}).Mirrored();
        case Icon::Car: return SideOfCar();
        case Icon::Wheel: return Hoop(37, 15) | Disc({}, 9) | Stroke({{0, 0}, {0, 22}}, 8).Around(5);
        case Icon::SteeringWheel:
            return Hoop(39, 10) | Disc({0, -2}, 14) | Stroke({{-36, 4}, {0, 0}, {36, 4}}, 12) |
                   Stroke({{0, 0}, {0, -36}}, 12);
        case Icon::Engine:
            return Polygon({{-28, 16}, {16, 16}, {24, 6}, {28, 6}, {28, -28}, {-8, -28}, {-18, -17}, {-28, -17}})
                       .Grown(4) |
                   Slab({-4, 31}, {38, 8}, 3) | Slab({-4, 24}, {10, 12}) | Slab({-42, 0}, {8, 34}, 3) |
                   Slab({41, -9}, {11, 40}, 4) | Slab({0, -4}, {80, 9});
        case Icon::Gauge: return Arc({0, -8}, 39, -115, 115, 10) | Stroke({{0, -12}, {17, 13}}, 8) | Disc({0, -12}, 11);
        case Icon::Bolt: return Polygon({{12, 44}, {-27, -7}, {-3, -7}, {-12, -44}, {27, 9}, {3, 9}}).Grown(3);
        case Icon::Flame: return Flame() - Flame().Scaled(0.42f).Moved({0, -19});
        case Icon::Wrench:
            return ((Disc({0, 27}, 24) | Stroke({{0, 20}, {0, -44}}, 18)) - Slab({0, 42}, {19, 38}, 4)).Turned(45);
        case Icon::FourWheelDrive:
            // Around(2) adds a copy half a turn away, so one axle with its wheels gives both.
            return (Slab({29, 26}, {20, 36}, 6).Mirrored() | Stroke({{-26, 26}, {26, 26}}, 7) | Disc({0, 26}, 8))
                       .Around(2) |
                   Slab({}, {7, 52});
        case Icon::Paint:
            return Slab({-10, -15}, {42, 60}, 8) | Arc({-10, 9}, 14, -45, 45, 9) | Slab({-10, 34}, {13, 14}, 3) |
                   Disc({13, 35}, 4) | Disc({27, 42}, 4) | Disc({27, 28}, 4) | Disc({41, 35}, 4) | Disc({40, 20}, 4);
        case Icon::Palette:
            return Disc({}, 44) - Disc({24, -24}, 15) - Slab({38, -38}, {30, 30}) - Disc({-24, -6}, 8) -
                   Disc({-16, 19}, 8) - Disc({8, 25}, 8) - Disc({26, 8}, 8);
        case Icon::Pedal:
            return Slab({}, {54, 92}, 13) -
                   (Stroke({{-13, 27}, {13, 27}}, 7) | Stroke({{-13, 9}, {13, 9}}, 7)).Around(2);
        case Icon::HandBrake:
            return Hoop(29, 7) | Arc({}, 44, 52, 128, 7).Mirrored() | Stroke({{-7, -15}, {-7, 14}, {2, 14}}, 7) |
                   Arc({2, 5}, 9, 0, 180, 7) | Stroke({{-7, -4}, {2, -4}}, 7);
        case Icon::Camera:
            return Slab({-12, 0}, {64, 56}, 11) | Polygon({{27, 5}, {44, 19}, {44, -19}, {27, -5}}).Grown(2);
        case Icon::Lights:
            return (Oval({2, 0}, {42, 30}) & Slab({27, 0}, {54, 80}, 6)) | Stroke({{-42, 16}, {-13, 21}}, 8) |
                   Stroke({{-42, -5}, {-13, 0}}, 8) | Stroke({{-42, -26}, {-13, -21}}, 8);
        case Icon::Hazard: {
            const Shape sign = Polygon({{0, 44}, {42, -26}, {-42, -26}}).Moved({0, -3});
            // Both rings come from one outline: the outer runs from 4 outside the edge to 5 inside
            // it, the inner from 12 to 18 inside.
            return (sign.Grown(4) - sign.Grown(-5)) | (sign.Grown(-12) - sign.Grown(-18));
        }
        case Icon::TurnLeft: return Arrow().Turned(-90);
        case Icon::TurnRight: return Arrow().Turned(90);
        case Icon::Hitch: {
            const Shape bar = Stroke({{-14, 0}, {14, 0}}, kLine);
            return ((Slab({25, 0}, {40, 30}, 15).Outline(kLine).Mirrored() - bar.Grown(4)) | bar).Turned(-45);
        }
        // A plain disc stands in for any icon that has no case above.
        default: return Disc({}, 44);
    }
}

std::vector<Layer> Coin() {
    // The upper arc starts at 180 degrees and the lower one at 0, and both of these points are (0,
    // 0), so the two join into one curve.
    const Shape sign =
        Arc({0, 10}, 10, 180, 425, 8) | Arc({0, -10}, 10, 0, 245, 8) | Stroke({{0, 22}, {0, 28}}, 6).Around(2);
    // The second disc is smaller and sits 2 higher, so the rim shows 5 units at the bottom and 1
    // at the top. The sign is painted twice, 3 units apart, the dark one lower, as its shadow.
    return {{Disc({}, 47), Color::Hex(0xD98410)},
            {Disc({0, 2}, 44), Color::Hex(0xFFD84A)},
            {Disc({0, 1}, 35), Color::Hex(0xF5AE1E)},
            {sign.Moved({0, -2}), Color::Hex(0xC9760C)},
            {sign.Moved({0, 1}), Color::Hex(0xFFF6CF)}};
}

std::vector<Layer> Pumpkin() {
    const Shape eyes = Polygon({{9, -4}, {26, -4}, {16, 11}}).Mirrored();
    const Shape grin = Polygon({{-26, -14}, {-11, -19}, {0, -15}, {11, -19}, {26, -14}, {14, -32}, {-14, -32}});
    return {{Stroke({{0, 24}, {2, 36}, {9, 42}}, 10), Color::Hex(0x4E9A3A)},
            {Oval({19, -7}, {28, 36}).Mirrored(), Color::Hex(0xEB6A12)},
            {Oval({0, -7}, {25, 38}), Color::Hex(0xFF9226)},
            {eyes | grin, Color::Hex(0x4A1D05)}};
}

std::vector<Layer> Medal(Color metal) {
    return {{Disc({}, 47), metal.Shaded(0.7f)},
            {Disc({0, 2}, 44), metal},
            {Disc({0, 1}, 35).Outline(4), metal.Shaded(0.82f)}};
}

Shape FlagField() { return Disc({}, 47); }

std::vector<Layer> BritishFlag() {
    const Color red = Color::Hex(0xD7263D);
    // A bar reaches both ways, so a cross takes Around(4); Around(2) would lay the bar over
    // itself.
    const auto cross = [](float width) { return Slab({}, {100, width}).Around(4) & FlagField(); };
    // The order matters: the upright cross covers the diagonal one, and each red cross lies on a
    // wider white one. A width of 16 over 27 leaves 5.5 of white on each side.
    return {{FlagField(), Color::Hex(0x1F3F94)},
            {cross(16).Turned(45)},
            {cross(6).Turned(45), red},
            {cross(27)},
            {cross(16), red}};
}

std::vector<Layer> RussianFlag() {
    // The slabs' top edges are at 16 and -16, so the disc of radius 47 falls into bands 31, 32 and
    // 31 high.
    return {{FlagField()},
            {FlagField() & Slab({0, -34}, {100, 100}), Color::Hex(0x1F4FC4)},
            {FlagField() & Slab({0, -66}, {100, 100}), Color::Hex(0xDD2B2B)}};
}

std::vector<Layer> LayersOf(Icon icon) {
    switch (icon) {
        case Icon::Dollar: return Coin();
        case Icon::Pumpkin: return Pumpkin();
        case Icon::GoldMedal: return Medal(theme::kGold);
        case Icon::SilverMedal: return Medal(theme::kSilver);
        case Icon::BronzeMedal: return Medal(theme::kBronze);
        case Icon::English: return BritishFlag();
        case Icon::Russian: return RussianFlag();
        default: return {{Symbol(icon)}};
    }
}

}  // namespace

// None gives a null sprite. Any other icon is drawn on its first request and kept for the life of
// the program. The map has no lock, so calls belong on one thread.
ui::SpritePtr SpriteOf(Icon icon) {
    static std::map<Icon, ui::SpritePtr> sprites;
    ui::SpritePtr& sprite = sprites[icon];
    if (!sprite && icon != Icon::None) {
        const char* name = icon == Icon::English ? "English" : icon == Icon::Russian ? "Russian" : "";
        sprite = DrawnSprite(kIconPixels, [icon] { return LayersOf(icon); }, name);
    }
    return sprite;
}

ui::SpritePtr DrawnSprite(int pixels, std::function<std::vector<Layer>()> layers, std::string name) {
    // The job captures by value, so it does not depend on this call's variables when it runs. The
    // layers function must likewise own what it uses, as the one in SpriteOf does with its icon.
    const auto paint = HeadStart::Give([=] { return Paint(layers(), pixels); });
    return ui::MakeSprite(std::make_shared<Texture>(pixels, pixels, paint, TextureSettings{.mipmaps = true}),
                          std::move(name));
}

}  // namespace content
