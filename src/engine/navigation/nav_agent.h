#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the nav mesh to a destination, or as near to it as the mesh allows. Agents pass through one
/// another.
class NavAgent : public Component {
public:
    // Set by the template; both may be changed at any time.
    float speed = 3.5f;       ///< m/s.
    float acceleration = 60;  ///< m/s².

    /// Cheap to call every frame: the path is searched again only when the goal or the mesh has really changed.
    void SetDestination(Vec3 destination);
    const std::optional<Vec3>& Destination() const { return _destination; }
    /// A stopped agent keeps its destination.
    void SetStopped(bool stopped) { _isStopped = stopped; }
    /// Jumps to the mesh near `position`. With no mesh near, jumps to `position` itself and returns false.
    bool Warp(Vec3 position);
    bool IsOnNavMesh() const;
    Vec3 Velocity() const { return _velocity; }

private:
    void OnFrame() override;
    bool NeedsNewPath() const;
    void FindPath(Vec3 from);
    Vec3 Advance(Vec3 from, float distance);

    std::optional<Vec3> _destination;
    bool _isStopped = false;
    Vec3 _velocity{};
    std::vector<Vec3> _corners;  ///< What is left of the path, the next corner last.
    std::optional<Vec3> _pathGoal;
    uint32_t _meshRevision = 0;
};

}  // namespace engine
