/*
 * Models ramps, roads and walls, mostly by following a path of points. Shapes are either swept
 * along the whole path or built piece by piece between neighbouring points, and paint is laid over
 * them as thin strips. Ramps and thick roads are solid through their own mesh, while barriers,
 * rails and walls get a row of unseen blocks from BlockAlong. A closed path repeats its first
 * point at the end, which the helpers allow for.
 */
#include "content/props/roadworks.h"

namespace content {

using namespace engine;

namespace {

constexpr int kRampSteps = 6;
// Stripes and arrows lie this far above the path, and Incline sinks its solid by as much below it,
// which leaves 0.04 m between the two.
constexpr float kPaintLift = 0.02f;
constexpr float kKerbWidth = 0.9f;
constexpr Color kKerbRed = Color::Hex(0xE5483C);

// The ends may differ by up to a centimetre, so a path computed round a circle still counts as
// closed.
bool IsLoop(const Path& path) { return path.size() > 2 && Distance(path.front(), path.back()) < 0.01f; }

void Carry(MeshBuilder& builder, const Outline& profile, const Path& path) {
    // A loop drops its last point, which repeats the first, and leaves it to the sweep to close
    // the gap; otherwise there would be a piece of no length.
    builder.Sweep(profile, IsLoop(path) ? Path(path.begin(), path.end() - 1) : path, IsLoop(path));
}

/// The path moved sideways and up.
Path Beside(const Path& path, float right, float up) {
    // The path must not be empty, or this wraps round.
    const size_t last = path.size() - 1;
    Path moved;
    for (size_t i = 0; i <= last; ++i) {
        // The direction at a point runs from its neighbour before to its neighbour after. On a
        // loop the first and last points are the same spot, so the search steps over the twin; at
        // an open end the point stands in for the missing neighbour. The cross product with up is
        // level, so a strip does not bank on a slope.
        const Vec3 before = i > 0 ? path[i - 1] : path[IsLoop(path) ? last - 1 : 0];
        const Vec3 after = i < last ? path[i + 1] : path[IsLoop(path) ? 1 : last];
        moved.push_back(path[i] + Normalized(Cross(kUp, after - before)) * right + kUp * up);
    }
    return moved;
}

/// Paints a strip between two distances to the right of a path: every piece of it, or every second from `first` on.
void Stripe(MeshBuilder& builder, const Path& path, float from, float to, size_t stride = 1, size_t first = 0) {
    // `from` must be the smaller distance, since swapping the two would turn the quads over. With
    // five points, a stride of 2 and `first` at 1, pieces 1 and 3 are painted.
    const Path left = Beside(path, from, kPaintLift), right = Beside(path, to, kPaintLift);
    for (size_t i = first; i + 1 < path.size(); i += stride) builder.Quad(left[i], left[i + 1], right[i + 1], right[i]);
}

/// Makes the path solid from `bottom` to `top` over it.
void BlockAlong(PropBuilder& builder, const Path& path, float bottom, float top, float thickness) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 step = path[i] - path[i - 1];
        // The block's z runs along the piece, and its middle is raised to halfway between the two
        // heights: from -0.5 to 1.05 it is 1.55 high and centred 0.275 over the path.
        builder.Block(path[i - 1] + step / 2.f + kUp * (bottom + top) / 2.f, {thickness, top - bottom, Length(step)},
                      LookRotation(step));
    }
}

/// A solid whose top follows the path, which runs along z.
Prop Incline(std::string name, const Path& top, float width, const Color& color) {
    PropBuilder ramp;
    const float half = width / 2, border = std::min(0.8f, width / 8);
    // The outline is a side view, with z as its first coordinate, and starts 0.3 m under the
    // origin's level so that no gap shows at the foot. The turn of -90 degrees below lays it along
    // z again.
    Outline side{{top.front().z, -0.3f}};
    for (const Vec3& point : top) side.emplace_back(point.z, point.y - kPaintLift);
    side.emplace_back(top.back().z, -0.3f);
    ramp.Of(Surface::Metal, color).At({}, {0, -90, 0}).Extrude(side, width).At({});
    // Done before the stripes and arrows are added, so that they keep their full brightness.
    ramp.Weather(1.5f);
    Stripe(ramp.Of(Surface::Hazard), top, -half, border - half);
    Stripe(ramp, top, half - border, half);
    ramp.Of(Surface::Marking, kWhite);
    const float wing = std::min(width / 4, 2.5f);
    for (size_t i = 1; i < top.size(); ++i) {
        // Nearly level pieces get no arrow. On a ramp 1 m high with a curve of 0.5, the first
        // piece rises 0.097 m and is skipped, while the second rises 0.125 m and is marked.
        if (std::abs(top[i].y - top[i - 1].y) < 0.1f) continue;
        const auto [low, high] = std::minmax(top[i - 1], top[i], [](Vec3 a, Vec3 b) { return a.y < b.y; });
        // Flipped where the climb runs toward -z, as on the far side of a table top, so that the
        // quads still face up. The two halves meet in a point toward the higher end.
        const Vec3 across = kRight * wing * Sign(high.z - low.z);
        const auto at = [&](float share) { return Lerp(low, high, share) + kUp * kPaintLift; };
        ramp.Quad(at(0.1f) - across, at(0.4f) - across, at(0.9f), at(0.6f));
        ramp.Quad(at(0.6f), at(0.9f), at(0.4f) + across, at(0.1f) + across);
    }
    return ramp.Finish(std::move(name), {.solid = Solid::Exact});
}

Path Rise(const Vec3& size, float curve) {
    Path top;
    for (int i = 0; i <= kRampSteps; ++i) {
        const float share = 1.f * i / kRampSteps;
        top.emplace_back(0, size.y * Lerp(share, Square(share), curve), size.z * share);
    }
    return top;
}

}  // namespace

Prop Ramp(const Vec3& size, const Color& color, float curve) {
    return Incline("Ramp", Rise(size, curve), size.x, color);
}

Prop TableTop(const Vec3& size, float deck, const Color& color) {
    Path top = Rise(size, 0.4f);
    // Moves the rise back to end at the deck's near edge; the loop below then mirrors it in
    // reverse order. With a length of 10 and a deck of 6, z runs from -13 to -3 and on from 3 to
    // 13.
    for (Vec3& point : top) point.z -= size.z + deck / 2;
    for (int i = kRampSteps; i >= 0; --i) top.push_back(top[i] * Vec3{1, 1, -1});
    return Incline("TableTop", top, size.x, color);
}

Prop Road(const Path& path, const RoadSettings& settings) {
    PropBuilder road;
    const float half = settings.width / 2;
    const bool isSolid = settings.thickness > 0;
    road.Of(settings.soil.surface, settings.soil.color);
    Carry(road, {{-half, 0}, {half, 0}}, isSolid ? path : Beside(path, 0, kPaintLift));
    if (isSolid) {
        road.Of(Surface::Concrete, tint::kConcrete);
        Carry(road, {{half, 0}, {half, -settings.thickness}, {-half, -settings.thickness}, {-half, 0}}, path);
    }
    // With kerbs, the side lines move inward to leave them room: a road 10 m wide has its edge at
    // 4.1 and its right line from 3.6 to 3.8.
    const float edge = settings.kerbs ? half - kKerbWidth : half;
    if (settings.lines) {
        Stripe(road.Of(Surface::Marking, Color::Hex(0xF0EEE4)), path, -0.12f, 0.12f, 2);
        for (const float right : {0.3f - edge, edge - 0.5f}) Stripe(road, path, right, right + 0.2f);
    }
    // Red takes the even pieces and white the odd ones, so a loop needs an even number of pieces
    // for the colours to alternate across its join.
    for (size_t turn = 0; settings.kerbs && turn < 2; ++turn) {
        road.Of(Surface::Marking, turn == 0 ? kKerbRed : kWhite);
        for (const float right : {-half, edge}) Stripe(road, path, right, right + kKerbWidth, 2, turn);
    }
    return road.Finish(
        "Road",
        {.solid = isSolid ? Solid::Exact : Solid::Blocks, .ground = settings.soil.ground, .castsShadow = isSolid});
}

Prop Barrier(const Path& path, const Color& first, const Color& second) {
    PropBuilder barrier;
    const Outline profile{{-0.45f, -0.2f}, {-0.2f, 0.45f}, {-0.16f, 1.05f},
                          {0.16f, 1.05f},  {0.2f, 0.45f},  {0.45f, -0.2f}};
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 step = path[i] - path[i - 1];
        barrier.Of(Surface::Plain, i % 2 ? first : second)
            .Placed(Compose(path[i - 1] + step / 2.f, LookRotation(step)));
        barrier.Extrude(profile, Length(step));
    }
    // Blocks ignore the placement left by the last piece, so it need not be reset.
    BlockAlong(barrier, path, -0.5f, 1.05f, 0.7f);
    return barrier.Finish("Barrier");
}

Prop GuardRail(const Path& path) {
    PropBuilder rail;
    rail.Of(Surface::Plain, Color::Hex(0xC9D0DA));
    Carry(rail, {{0, 0.45f}, {-0.14f, 0.68f}, {0, 0.9f}, {0.14f, 0.68f}, {0, 0.45f}}, path);
    rail.Tint(tint::kSteel.Shaded(0.7f));
    for (const Place& post : Along(path, 5)) rail.Box(post.position + kUp * 0.2f, {0.14f, 1.2f, 0.14f});
    BlockAlong(rail, path, -0.5f, 1, 0.4f);
    return rail.Finish("GuardRail");
}

Prop Wall(const Path& path, float height, float thickness, Surface surface, const Color& color) {
    PropBuilder wall;
    wall.Of(surface, color);
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 step = path[i] - path[i - 1];
        wall.Placed(Compose(path[i - 1] + step / 2.f, LookRotation(step)));
        // Reaches from 0.5 m under the path up to `height`, the same span as the blocks below.
        wall.Box({0, height / 2 - 0.25f, 0}, {thickness, height + 0.5f, Length(step)});
    }
    BlockAlong(wall, path, -0.5f, height, thickness);
    return wall.Finish("Wall");
}

Prop UnseenWall(const Path& path, float height) {
    // Nothing is modelled, so the prop has no mesh and consists of its blocks alone.
    PropBuilder wall;
    BlockAlong(wall, path, -10, height, 2);
    return wall.Finish("UnseenWall");
}

}  // namespace content
