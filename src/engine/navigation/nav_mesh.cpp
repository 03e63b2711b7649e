/*
 * Connects the components to the Surveyor: sources enter and leave its shared list as they are
 * switched, and a builder owns a surveyor only while it is enabled.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/surveyor.h"

namespace engine {

using navigation::Surveyor;

void NavMeshSource::OnEnable() { Surveyor::sources.push_back(this); }
void NavMeshSource::OnDisable() { std::erase(Surveyor::sources, this); }

NavMeshBuilder::NavMeshBuilder() = default;
NavMeshBuilder::~NavMeshBuilder() = default;

void NavMeshBuilder::OnEnable() { _surveyor = std::make_unique<Surveyor>(*this); }
void NavMeshBuilder::OnDisable() { _surveyor.reset(); }
void NavMeshBuilder::OnFrame() { _surveyor->Update(); }

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance) {
    const Surveyor* surveyor = Surveyor::Current();
    const std::optional<Vec3> point = surveyor ? surveyor->NearestPoint(position, Vec3(maxDistance)) : std::nullopt;
    // The search covers a box, whose corners lie too far out: with a limit of 1, a point off by
    // 0.9 in both x and z is 1.27 away and is refused.
    return point && Distance(*point, position) <= maxDistance ? point : std::nullopt;
}

}  // namespace engine
