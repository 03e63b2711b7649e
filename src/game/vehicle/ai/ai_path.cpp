/*
 * Measures a chain of waypoints when it is created, and then turns a distance along it into a
 * smoothed position, a direction, overtaking room and a speed limit. Each path also enters a
 * shared list, whose first entry serves as the default. Lookups take positions from the copy made
 * at creation, so a waypoint moved later does not bend the route.
 */
#include "game/vehicle/ai/ai_path.h"

#include "engine/core/log.h"

namespace game {

using namespace engine;

void AIPath::OnCreate() {
    // Empty entries go first, so a path created when only those are left still becomes the
    // default.
    std::erase_if(AIPaths, [](const Ref<AIPath>& path) { return !path; });
    if (AIPaths.empty()) FirstPath = this;
    AIPaths.emplace_back(this);

    for (WaypointData& waypoint : Waypoints) {
        waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
        _distances.push_back(_points.empty() ? 0 : Length() + Distance(_points.back(), waypoint.position()));
        _points.push_back(waypoint.position());
    }
    if (!CanBeFollowed()) return Log::Error("The path {} needs at least two waypoints", Object().Name());
    // The way back to the start is a stretch of its own. A square with sides of 10 m gives 0, 10,
    // 20, 30 and, from here, 40 as its length.
    if (LoopedPath) _distances.push_back(Length() + Distance(_points.back(), _points.front()));
}

RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point = GetRoutePosition(dist);
    point.Direction = Normalized(GetRoutePosition(dist + 0.1f).Position - point.Position);
    return point;
}

RoutePoint AIPath::GetRoutePosition(float dist) const {
    if (!CanBeFollowed()) return {};
    dist = LoopedPath ? Repeat(dist, Length()) : Clamp(dist, 0, Length());
    // The first and last entries are left out of the search, so the stretch found has an entry at
    // both ends even at 0 or at the full length. With 0, 10, 20, 30, 40 and a distance of 25 it
    // stops at 30: segment 2, half way along.
    const auto segmentEnd = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, dist);
    const float along = InverseLerp(segmentEnd[-1], *segmentEnd, dist);

    const int count = static_cast<int>(_points.size());
    const int segment = static_cast<int>(segmentEnd - _distances.begin()) - 1;
    const auto at = [&](int offset) {
        // The curve needs a neighbour on either side. Adding `count` keeps the index from going
        // negative before the first waypoint of a loop; an open path repeats its end points
        // instead.
        return LoopedPath ? (segment + offset + count) % count : std::clamp(segment + offset, 0, count - 1);
    };
    const WaypointData& from = Waypoints[at(0)];
    const WaypointData& to = Waypoints[at(1)];
    return {.Position = CatmullRom(_points[at(-1)], _points[at(0)], _points[at(1)], _points[at(2)], along),
            .OvertakeZoneLeft = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, along),
            .OvertakeZoneRight = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, along),
            .SpeedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, along)};
}

Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    return p1 + 0.5f * i * (p2 - p0 + i * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + i * (3.f * (p1 - p2) + p3 - p0)));
}

}  // namespace game
