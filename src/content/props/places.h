#pragma once

#include <functional>
#include <vector>

#include "content/kit/shapes.h"

/// Ways to lay things out. Those that look random give the same places for the same seed.
namespace content {

struct Place {
    engine::Vec3 position;
    float yaw = 0;  ///< Degrees.
    float scale = 1;

    /// A point of its own space, in the level.
    engine::Vec3 Point(const engine::Vec3& local) const { return position + engine::Euler(0, yaw, 0) * local * scale; }
};

using Places = std::vector<Place>;

/// So far from the origin toward that yaw.
engine::Vec3 Polar(float yaw, float radius, float height = 0);

/// Evenly round the origin from `firstYaw` on, each facing away from it.
Places Ring(int count, float radius, float firstYaw = 0, float height = 0);
/// From one end to the other, both included.
Places Row(int count, const engine::Vec3& from, const engine::Vec3& to, float yaw = 0);
/// Every `spacing` metres of a path, facing along it, `right` metres to its right.
Places Along(const Path& path, float spacing, float right = 0);

struct ScatterSettings {
    int count = 20;
    engine::Vec3 centre;
    engine::Vec2 size{100, 100};  ///< Along x and z.
    float spacing = 4;            ///< Metres between any two. Where they do not all fit there are fewer.
    engine::Vec2 scales{0.8f, 1.3f};
    int seed = 1;
    std::function<bool(const engine::Vec3&)> where;  ///< Empty for anywhere.
};

Places Scatter(const ScatterSettings& settings);

/// The places, taken as lying in the space of another.
Places Within(const Place& frame, Places places);
/// The same places, each turned by so many degrees.
Places Turned(Places places, float yaw);
std::vector<engine::Vec3> Positions(const Places& places);

/// Clockwise from above, from one yaw to the other, with both ends.
Path Arc(const engine::Vec3& centre, float radius, float fromYaw, float toYaw, int steps);
/// A curve through the points, in pieces about `step` metres long. A loop ends with its first point again.
Path Smoothed(const Path& points, float step, bool loop = false);
/// Seen from above.
float DistanceToPath(const Path& path, const engine::Vec3& point);

}  // namespace content
