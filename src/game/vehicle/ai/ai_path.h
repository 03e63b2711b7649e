#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/vehicle/ai/ai_configs.h"

namespace game {

struct WaypointData {
    engine::Ref<engine::SceneObject> Point;
    float OvertakeZoneLeft = 0;  ///< Metres of room beside the line.
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;  ///< m/s.

    engine::Vec3 position() const { return Point ? Point->Position() : engine::Vec3{}; }
    engine::Vec3 localPosition() const { return Point ? Point->LocalPosition() : engine::Vec3{}; }
};

struct RoutePoint {
    engine::Vec3 Position;
    engine::Vec3 Direction;
    float OvertakeZoneLeft = 0;
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;
};

/// A smooth route through waypoints. It is measured once, along the straight lines between them, when it is created.
class AIPath : public engine::Component {
public:
    // Set by the template.
    bool LoopedPath = true;
    float MaxSpeedLimit = 150;
    AIConfigAssetPtr AIConfigAsset;  ///< For drivers that have none of their own.
    std::vector<WaypointData> Waypoints;

    static inline std::vector<engine::Ref<AIPath>> AIPaths;
    /// What a driver without a path of its own follows.
    static inline engine::Ref<AIPath> FirstPath;

    /// False with fewer than two waypoints, or all of them in one place.
    bool CanBeFollowed() const { return Length() > 0; }
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    /// A distance beyond the ends goes round a loop again, and stops at the ends of an open path.
    RoutePoint GetRoutePoint(float dist) const;
    /// The same without the direction.
    RoutePoint GetRoutePosition(float dist) const;
    engine::Ref<engine::SceneObject> GetLastPoint() const {
        return Waypoints.empty() ? nullptr : Waypoints.back().Point;
    }

    static engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float i);

private:
    void OnCreate() override;

    std::vector<engine::Vec3> _points;
    std::vector<float> _distances;  ///< At each waypoint and, on a loop, at the first once more.
};

}  // namespace game
