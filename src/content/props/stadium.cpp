/*
 * Builds a round stadium from identical wedge-shaped slices, along with a few showpieces to put in
 * or over it. Section models one slice as a chain of flat bands, from the wall through the stands
 * to the roof, and AddStadium repeats two colourings of it round a ring. The number of slices
 * fixes both the width of a slice and its spacing on the ring, so both must come from the same
 * constant.
 */
#include "content/props/stadium.h"

#include "content/props/structures.h"

namespace content {

using namespace engine;

namespace {

constexpr int kSections = 32;
constexpr int kTiers = 8;
constexpr float kTierHeight = 1.6f, kTierDepth = 2.2f;
constexpr float kWallThickness = 3;
constexpr float kStandsDepth = kWallThickness + kTiers * kTierDepth;
constexpr Color kPale = Color::Hex(0xE9E6E0);
constexpr Color kSlate = Color::Hex(0x2E3854);

/// One slice of the round, whose origin is the foot of the wall. A spot in it is (height, depth behind the wall).
class Section {
public:
    explicit Section(float radius) : _radius(radius) {}

    // To be called once for each Section, since the model keeps all that was added before.
    Prop Build(const Color& color) {
        AddWall(color);
        AddStands();
        AddRoof(color);
        return _model.Finish("Stand");
    }

private:
    // Half the width at which neighbouring slices meet, growing with depth. At a radius of 100 it
    // is about 9.85 m at the wall's face and 11.9 m at the back of the stands.
    float HalfWidth(float depth) const { return (_radius + depth) * std::tan(kPi / kSections); }

    /// A band across the slice. It faces the field when it runs up, and the sky when it runs outward.
    void Band(const Vec2& from, const Vec2& to) {
        // A spot's height and depth become y and z, and the side picks the left or right edge.
        const auto corner = [&](const Vec2& spot, float side) { return Vec3{side * HalfWidth(spot.y), spot}; };
        _model.Quad(corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1));
    }

    // Bands stack up the face from hazard stripes through concrete to a coloured rim, then one
    // runs back over the top. The block spans heights from -2 to 52 and is as wide as the wall's
    // back, so neighbouring blocks leave no gap.
    void AddWall(const Color& color) {
        _model.Of(Surface::Hazard);
        Band({0, 0}, {1, 0});
        _model.Of(Surface::Concrete, kPale);
        Band({1, 0}, {kStadiumWallHeight - 1.2f, 0});
        _model.Of(Surface::Plain, color);
        Band({kStadiumWallHeight - 1.2f, 0}, {kStadiumWallHeight, 0});
        Band({kStadiumWallHeight, 0}, {kStadiumWallHeight, kWallThickness});
        // It is solid far above its top, so that no car lands among the spectators.
        _model.Block({0, 25, kWallThickness / 2}, {2 * HalfWidth(kWallThickness), 54, kWallThickness});
    }

    void AddStands() {
        Vec2 step{kStadiumWallHeight, kWallThickness};
        // Each tier is a riser that shows the crowd and a tread behind it. The next one starts
        // where the tread ends, so after the loop `step` is the top back edge of the stands.
        for (int tier = 0; tier < kTiers; ++tier, step += Vec2{kTierHeight, kTierDepth}) {
            _model.Of(Surface::Crowd);
            Band(step, step + Vec2{kTierHeight, 0});
            _model.Of(Surface::Plain, kSlate);
            Band(step + Vec2{kTierHeight, 0}, step + Vec2{kTierHeight, kTierDepth});
        }
        Band(step, step + Vec2{2.2f, 0});
        // One beam, along the right edge, is enough: the neighbouring slice's beam covers the left
        // one.
        _model.Tint(kPale).Beam({HalfWidth(0), kStadiumWallHeight, kWallThickness - 1},
                                {HalfWidth(kStandsDepth), step.x + 1, kStandsDepth - 1}, {1.6f, 1});
    }

    void AddRoof(const Color& color) {
        const Vec2 front{kStadiumRoofHeight, 8}, back{kStadiumRoofHeight - 2, kStandsDepth + 1};
        const Vec2 fascia = front - Vec2{1.4f, 0};
        _model.Of(Surface::Plain, color);
        Band(fascia, front);
        Band(front, back);
        _model.Of(Surface::Bright, Lerp(color, kWhite, 0.55f).Shaded(0.82f));
        // This band runs back toward the field, which turns it over, so it faces down as the
        // roof's bright underside.
        Band(back, fascia);
        const Vec3 post{HalfWidth(kStandsDepth), 0, kStandsDepth};
        _model.Of(Surface::Plain, kPale).Beam(WithY(post, 17), WithY(post, back.x), {0.7f, 0.7f});
        // The strut leans from the post at the back to the lower edge of the roof's front.
        _model.Beam(WithY(post, 20), {HalfWidth(front.y), fascia}, {0.4f, 0.4f});
    }

    float _radius;
    PropBuilder _model;
};

}  // namespace

void AddStadium(const Scenery& scenery, float radius, const Color& first, const Color& second) {
    // The count of slices is even, so the two colours alternate all the way round.
    scenery.AddMixed({Section{radius}.Build(first), Section{radius}.Build(second)}, Ring(kSections, radius));
    // Half a slice's turn puts the flags over the seams. They stand 1 m behind the roof's front
    // edge and start 0.5 m below its height, so their feet are sunk in the roof.
    scenery.AddMixed({Flag(second), Flag(kWhite), Flag(first), Flag(kWhite)},
                     Ring(kSections, radius + 9, 180.f / kSections, kStadiumRoofHeight - 0.5f));
    scenery.AddAll(Floodlight(46), Ring(6, radius + kStandsDepth + 4, 30));
}

Prop Trophy() {
    PropBuilder cup;
    cup.Of(Surface::Plain, kSlate).Box({0, 0.7f, 0}, {4.4f, 1.4f, 4.4f});
    cup.Of(Surface::Glossy, Color::Hex(0xFFC526));
    // Points are radius and height. The last one dips from the rim at 10 to the middle at 9, which
    // closes the cup with a shallow hollow.
    cup.Lathe({{1.9f, 1.4f},
               {1.6f, 2},
               {0.5f, 2.7f},
               {0.45f, 4},
               {1, 4.4f},
               {2.2f, 5.6f},
               {2.8f, 7.5f},
               {2.9f, 9.4f},
               {3.3f, 10},
               {0, 9}},
              14, 60);
    for (const float side : {-1.f, 1.f})
        cup.Tube({{side * 2.8f, 9, 0},
                  {side * 4.4f, 9.2f, 0},
                  {side * 4.7f, 7.8f, 0},
                  {side * 3.7f, 6.3f, 0},
                  {side * 2, 5.6f, 0}},
                 0.3f);
    return cup.Finish("Trophy");
}

Prop Blimp(const Color& color) {
    PropBuilder ship;
    // The turn lays the lathe's axis along x, with its upper end toward +x. The coloured ends
    // below reuse this hull's radii at -16 and 11, so the parts join without a step.
    ship.Of(Surface::Plain, kWhite).At({}, {0, 0, -90}).Lathe({{3.4f, -16}, {6, -8}, {6.8f, 2}, {6.2f, 11}}, 12, 60);
    ship.Tint(color)
        .Lathe({{0, -22}, {3.4f, -16}}, 12, 60)
        .Lathe({{6.2f, 11}, {4.6f, 17}, {2.2f, 21}, {0, 22}}, 12, 60);
    // Each plate reaches 7 m to both sides of the axis, so two of them make four fins.
    for (const float roll : {0.f, 90.f})
        ship.At({}, {roll, 0, 0}).Extrude({{-21, -7}, {-21, 7}, {-17, 7}, {-11, 0}, {-17, -7}}, 0.4f);
    ship.Tint(kSlate).At({}).BevelledBox({3, -7.3f, 0}, {8, 2.2f, 2.6f}, 0.6f);
    return ship.Finish("Blimp", {.castsShadow = false});
}

Prop FireHoop(float radius, float height) {
    PropBuilder hoop;
    hoop.Of(Surface::Plain, kSlate).At({0, height, 0}, {90, 0, 0}).Torus({}, radius, 0.3f, 20, 4);
    // Each post also sets the placement back to the origin, which the flames below need, as the
    // ring's turn would otherwise still apply to them. The posts are the hoop's solid part.
    for (const float side : {-1.f, 1.f}) hoop.SolidBox({side * (radius + 0.3f), height / 2, 0}, {0.5f, height, 0.5f});
    for (int flame = 0; flame < 28; ++flame) {
        const Vec3 outward = AngleAxis(flame * 360.f / 28, kForward) * kUp;
        const Vec3 root = kUp * height + outward * (radius + 0.2f);
        hoop.Of(Surface::Bright, Color::Hex(flame % 2 ? 0xFF6A1E : 0xFFC43A));
        // Flames lean upward as well as outward: the one at the top is 1.6 m long, the one at the
        // bottom 0.4 m. Odd ones are half as long again for their direction.
        hoop.Cone(root, root + (outward + kUp * 0.6f) * (flame % 2 ? 1.5f : 1.f), 0.6f, 0, 4);
    }
    return hoop.Finish("FireHoop");
}

}  // namespace content
