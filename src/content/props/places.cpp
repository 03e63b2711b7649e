/*
 * Computes positions, yaws and curves that other code fills with objects. Yaw is in degrees, with
 * 0 toward +z and 90 toward +x; Polar turns it into an offset, and Ring, Along and Arc build on
 * that. The functions keep no state: they take lists and return new ones, so layouts can be
 * nested, for instance a Ring passed through Within.
 */
#include "content/props/places.h"

#include "engine/core/random.h"

namespace content {

using namespace engine;

namespace {

constexpr int kTriesPerPlace = 30;

/// Between the middle two of four points.
Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    // Gives b at t = 0 and c at t = 1, so neighbouring spans meet. The outer points only bend the
    // curve.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Vec3 Polar(float yaw, float radius, float height) { return Euler(0, yaw, 0) * Vec3{0, height, radius}; }

Places Ring(int count, float radius, float firstYaw, float height) {
    Places places;
    for (int i = 0; i < count; ++i) {
        const float yaw = firstYaw + 360.f * i / count;
        places.push_back({Polar(yaw, radius, height), yaw});
    }
    return places;
}

Places Row(int count, const Vec3& from, const Vec3& to, float yaw) {
    Places places;
    for (int i = 0; i < count; ++i) places.push_back({Lerp(from, to, InverseLerp(0, count - 1.f, i)), yaw});
    return places;
}

Places Along(const Path& path, float spacing, float right) {
    Places places;
    float ahead = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 step = path[i] - path[i - 1];
        const float yaw = std::atan2(step.x, step.z) * kRadToDeg;
        // `ahead` is the distance to the next place and carries over corners. With two steps of 10
        // m and a spacing of 4, places fall at 0, 4 and 8, then 2 m into the second step, at 12
        // and 16. Spacing has to be above 0 or the loop never ends. Steps of no length are passed
        // over, so none is normalized.
        for (; ahead < Length(step); ahead += spacing)
            places.push_back({path[i - 1] + Normalized(step) * ahead + Polar(yaw + 90, right), yaw});
        ahead -= Length(step);
    }
    return places;
}

Places Scatter(const ScatterSettings& settings) {
    RandomStream dice{static_cast<uint64_t>(settings.seed)};
    Places places;
    // The limit on tries ends the search when the area is full or `where` refuses too much: 20
    // places get at most 600.
    for (int tries = settings.count * kTriesPerPlace; tries > 0 && std::ssize(places) < settings.count; --tries) {
        // Refused tries use up dice as well, so a change to `where` or the spacing also moves
        // later places of the same seed.
        const Vec3 offset{dice.Range(-0.5f, 0.5f) * settings.size.x, 0, dice.Range(-0.5f, 0.5f) * settings.size.y};
        const Vec3 position = settings.centre + offset;
        const auto isNear = [&](const Place& other) { return Distance(other.position, position) < settings.spacing; };
        if ((settings.where && !settings.where(position)) || std::ranges::any_of(places, isNear)) continue;
        places.push_back({position, dice.Range(0, 360), dice.Range(settings.scales.x, settings.scales.y)});
    }
    return places;
}

Places Within(const Place& frame, Places places) {
    // A place 3 m along z with yaw 10, in a frame at x = 10 with yaw 90 and scale 2, ends at x =
    // 16 with yaw 100.
    for (Place& place : places) place = {frame.Point(place.position), frame.yaw + place.yaw, frame.scale * place.scale};
    return places;
}

Places Turned(Places places, float yaw) {
    for (Place& place : places) place.yaw += yaw;
    return places;
}

std::vector<Vec3> Positions(const Places& places) {
    std::vector<Vec3> positions;
    for (const Place& place : places) positions.push_back(place.position);
    return positions;
}

Path Arc(const Vec3& centre, float radius, float fromYaw, float toYaw, int steps) {
    Path path;
    // Yields steps + 1 points; `steps` has to be at least 1, as it divides.
    for (int i = 0; i <= steps; ++i) path.push_back(centre + Polar(Lerp(fromYaw, toYaw, 1.f * i / steps), radius));
    return path;
}

Path Smoothed(const Path& points, float step, bool loop) {
    const int count = static_cast<int>(points.size());
    // Spans ask for one point before and one after their own two. A loop wraps round, while an
    // open path repeats its end points. The list must not be empty.
    const auto at = [&](int i) { return points.at(loop ? (i + count) % count : std::clamp(i, 0, count - 1)); };
    const int spans = loop ? count : count - 1;
    Path path;
    for (int span = 0; span < spans; ++span) {
        const int pieces = std::max(1, RoundToInt(Distance(at(span), at(span + 1)) / step));
        for (int i = 0; i < pieces; ++i)
            path.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), 1.f * i / pieces));
    }
    // Each span leaves out its end, which the next one starts with, so the last has to be added:
    // the first point again for a loop, otherwise the final one.
    path.push_back(at(spans));
    return path;
}

float DistanceToPath(const Path& path, const Vec3& point) {
    // Stays the answer for a path of fewer than two points.
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 step = WithY(path[i] - path[i - 1], 0);
        const Vec3 offset = WithY(point - path[i - 1], 0);
        // Where the point falls along the step: for a step of (10, 0, 0) and an offset of (4, 0,
        // 3) it is 40 / 100 = 0.4, which leaves (0, 0, 3) and a squared distance of 9.
        const float share = InverseLerp(0, LengthSquared(step), Dot(offset, step));
        nearest = std::min(nearest, LengthSquared(offset - step * share));
    }
    return std::sqrt(nearest);
}

}  // namespace content
