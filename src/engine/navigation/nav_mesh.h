#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace navigation {
class Surveyor;
}

/// Who the mesh is for. The defaults suit a car.
struct NavMeshSettings {
    float agentRadius = 2;  ///< Metres kept from walls and edges.
    float agentHeight = 2;
    float maxClimb = 0.5f;  ///< The highest step.
    float maxSlope = 35;    ///< Degrees.
    float cellSize = 0.5f;  ///< Metres; halving it makes building four times as dear.
};

/// While enabled, makes the solid colliders on its object and below it part of the nav mesh: as floor where they are
/// level, as obstacles elsewhere. Moving or switching it rebuilds the tiles that it touches.
class NavMeshSource : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the scene's nav mesh up to date inside a box centred on its object. The first mesh is built whole, when it
/// is first needed; later changes are worked off a few tiles a frame.
class NavMeshBuilder : public Component {
public:
    NavMeshBuilder();
    ~NavMeshBuilder() override;

    // Set by the template.
    Vec3 size{80, 20, 80};  ///< May be changed at any time.
    NavMeshSettings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::unique_ptr<navigation::Surveyor> _surveyor;
};

class NavMesh {
public:
    /// The nearest point of the mesh, if there is one within `maxDistance`.
    static std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance);
};

}  // namespace engine
