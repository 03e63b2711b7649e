/*
 * Supplies pilots with the field's bounds and with random points to make for. The shrinking field
 * takes its box from the nav-mesh builder: each falling ring reduces the size and then refreshes
 * the bounds, and the bridge widens it at the end. Points around the centre are tested against
 * that box, while points around an agent are looked up on the nav mesh itself.
 */
#include "game/event_scenes/cube_battle/nav_mesh_field.h"

#include "engine/core/random.h"
#include "game/event_scenes/cube_battle/cube_disconnecter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOffset = 40;
constexpr float kShrinkFactor = 0.75f;
constexpr float kCenterReach = 20;
constexpr float kSizeWithBridge = 400;

// The random offset and the search each reach up to the radius, so with 5 the result may lie
// almost 10 m away. If no walkable point is found, the position itself is returned.
Vec3 WalkablePointNear(Vec3 position, float radius) {
    return NavMesh::NearestPoint(position + Random::InsideUnitSphere() * radius, radius).value_or(position);
}

}  // namespace

void NavMeshFieldSizeController::OnEnable() {
    Listen(Vantor::CubeDisconnecter::OnDissconectCubes, &NavMeshFieldSizeController::Shrink);
    Listen(Vantor::CubeDisconnecter::OnBridgeAppear, &NavMeshFieldSizeController::OpenUp);
}

// A width of 200 becomes (200 - 40) * 0.75 = 120, and the next ring makes it 60. The height is put
// back, as the arithmetic touches all three axes.
void NavMeshFieldSizeController::Shrink(int) {
    Vec3& size = _localNavMeshBuilder->size;
    size = WithY((size - kOffset) * kShrinkFactor, size.y);
    UpdateBounds();
}

void NavMeshFieldSizeController::OpenUp() {
    Vec3& size = _localNavMeshBuilder->size;
    size.x = size.z = kSizeWithBridge;
}

void NavMeshFieldSizeController::UpdateBounds() {
    const Bounds box = Bounds::Around(_localNavMeshBuilder->Object().Position(), _localNavMeshBuilder->size);
    xMin = box.min.x;
    xMax = box.max.x;
    zMin = box.min.z;
    zMax = box.max.z;
}

// The position is moved to the centre's height, so only x and z decide.
bool NavMeshFieldSizeController::IsInField(Vec3 position) const {
    const Vec3 center = _localNavMeshBuilder->Object().Position();
    return Bounds::Around(center, _localNavMeshBuilder->size).Contains(WithY(position, center.y));
}

Vec3 NavMeshFieldSizeController::RandomPointWithin(float reachX, float reachZ) const {
    const Vec3 center = _localNavMeshBuilder->Object().Position();
    const Vec3 point{center.x + Random::Range(-reachX, reachX), 0, center.z + Random::Range(-reachZ, reachZ)};
    return IsInField(point) ? point : center;
}

Vec3 NavMeshFieldSizeController::GetRandomPosInCenter() const { return RandomPointWithin(kCenterReach, kCenterReach); }

Vec3 NavMeshFieldSizeController::GetRandomPosInMeshBuilder() const {
    const Vec3 size = _localNavMeshBuilder->size;
    // The exact comparison works because OpenUp assigns this same constant.
    if (size.x == kSizeWithBridge) return GetRandomPosInCenter();
    // Stays 40 m inside each edge: a width of 200 gives a reach of 60.
    return RandomPointWithin(size.x / 2 - kOffset, size.z / 2 - kOffset);
}

Vec3 NavMeshFieldSizeController::GetRandomPosInMeshBuilder(Vec3 agentPosition) const {
    return WalkablePointNear(agentPosition, _walkRadius);
}

Vec3 NavMeshFildSizeNonChangable::GetRandomPosInMeshBuilder(Vec3 agentPosition) const {
    return WalkablePointNear(agentPosition, _walkRadius);
}

}  // namespace game
