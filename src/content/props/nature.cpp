/*
 * Shapes plants, rocks and clouds from a few primitives, with sizes, angles and shades varied by a
 * seed. The three trees start from Trunk, which brings their only collision block, and then add a
 * crown or limbs to the same builder. Each function ends in Finish, whose options decide what
 * differs from the defaults, such as the hull of a rock.
 */
#include "content/props/nature.h"

#include "engine/core/random.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kBark = Color::Hex(0x7A5638);

RandomStream Dice(int seed) { return RandomStream{static_cast<uint64_t>(seed)}; }

PropBuilder Trunk(const Color& bark, float height) {
    PropBuilder tree;
    // Starts half a metre below the origin, so that no gap shows under the trunk on a slope.
    tree.Of(Surface::Plain, bark).Cone({0, -0.5f, 0}, {0, height, 0}, 0.42f, 0.24f, 5);
    tree.Block({0, height / 2, 0}, {0.7f, height, 0.7f});
    return tree;
}

}  // namespace

Prop LeafTree(const Color& leaves, int seed) {
    RandomStream dice = Dice(seed);
    PropBuilder tree = Trunk(kBark, 3.6f);
    tree.Tint(leaves).Boulder({0, 5.3f, 0}, {4.8f, 4.4f, 4.8f}, seed);
    // With up to 50 degrees added to each, the two side puffs stay at least 120 degrees apart and
    // never pile up on one side.
    for (const float yaw : {0.f, 170.f}) {
        const Vec3 centre = Polar(yaw + dice.Range(0, 50), 1.7f, dice.Range(3.6f, 4.6f));
        tree.Tint(leaves.Shaded(dice.Range(0.85f, 1.1f))).Boulder(centre, Vec3(dice.Range(2.6f, 3.3f)), seed + 1);
    }
    return tree.Weather(6).Finish("Tree");
}

Prop PineTree(const Color& needles, int seed) {
    RandomStream dice = Dice(seed);
    PropBuilder tree = Trunk(kBark, 2.6f);
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = (2.7f - 0.7f * tier) * dice.Range(0.9f, 1.1f);
        tree.Tint(needles.Shaded(0.9f + 0.1f * tier)).At({0, 1.8f + 2.1f * tier, 0}, {0, dice.Range(0, 60), 0});
        // Tiers start at 1.8, 3.9 and 6 m and are 3.6 m tall, so each tip reaches 1.5 m into the
        // next tier and hides the joint. The first point, 0.3 up on the axis, hollows the
        // underside.
        tree.Lathe({{0, 0.3f}, {radius, 0}, {0, 3.6f}}, 7, 0);
    }
    return tree.Weather(6).Finish("Pine");
}

Prop DeadTree(const Color& bark, int seed) {
    RandomStream dice = Dice(seed);
    PropBuilder tree = Trunk(bark, 3.4f);
    for (int limb = 0; limb < 4; ++limb) {
        const float yaw = 95.f * limb + dice.Range(0, 40);
        const Vec3 root{0, 3.3f - 0.45f * limb, 0};
        // Lower limbs reach farther, from 0.4 m for the top one to 1.6 m for the last. The second
        // piece starts with the radius the first ends with, 0.13, so the elbow has no step.
        const Vec3 elbow = root + Polar(yaw, 0.4f + 0.4f * limb, dice.Range(0.9f, 1.5f));
        tree.Cone(root, elbow, 0.22f, 0.13f, 4);
        tree.Cone(elbow, elbow + Polar(yaw + dice.Range(-70, 70), 0.7f, dice.Range(1, 1.8f)), 0.13f, 0.02f, 4);
    }
    return tree.Weather(3).Finish("DeadTree");
}

Prop Bush(const Color& leaves, int seed) {
    PropBuilder bush;
    bush.Of(Surface::Plain, leaves).Boulder({0, 0.45f, 0}, {2, 1.5f, 1.8f}, seed);
    return bush.Weather(1).Finish("Bush", {.drawDistance = 160});
}

Prop Rock(const Vec3& size, const Color& color, int seed) {
    PropBuilder rock;
    // A quarter of the height lies below the origin: a rock 2 m high spans -0.5 to 1.5.
    rock.Of(Surface::Plain, color).Boulder({0, size.y * 0.25f, 0}, size, seed);
    return rock.Weather(size.y / 2).Finish("Rock", {.solid = Solid::Hull, .ground = game::GroundType::Gravel});
}

Prop Cloud(const Color& color, int seed) {
    RandomStream dice = Dice(seed);
    PropBuilder cloud;
    cloud.Of(Surface::Bright, color);
    for (const float x : {-14.f, -5.f, 5.f, 14.f}) {
        // Shrinks toward the ends: before the dice it is 7.6 at x = 5 and about 5.1 at x = 14.
        const float radius = (9 - std::abs(x) * 0.28f) * dice.Range(0.8f, 1.15f);
        cloud.At({x, radius * 0.3f, dice.Range(-4, 4)}, {}, {1.2f, 0.7f, 1.2f}).Sphere({}, radius, 8);
    }
    cloud.Shade([](const Vec3&, const Vec3& normal, const Color& puff) {
        // Paints light from above into the colour: a level normal gives an even mix, and full
        // brightness comes at normal.y of about 0.71.
        return Lerp(puff * Color{0.8f, 0.8f, 0.92f}, puff, normal.y * 0.7f + 0.5f);
    });
    return cloud.Finish("Cloud", {.castsShadow = false});
}

}  // namespace content
