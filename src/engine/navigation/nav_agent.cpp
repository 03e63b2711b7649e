#include "engine/navigation/nav_agent.h"

#include "engine/core/clock.h"
#include "engine/navigation/surveyor.h"
#include "engine/scene/scene_object.h"

namespace engine {

using navigation::Surveyor;

namespace {

/// An agent this near to the mesh stands on it, and steps back onto it when the edge has moved.
constexpr Vec3 kFootingReach{4, 3, 4};
/// One that is put down further off, or loses the mesh under it, looks this far for it.
constexpr Vec3 kRescueReach{60, 20, 60};
constexpr float kStepHeight = 0.3f;
/// A goal that has moved less than this keeps its path.
constexpr float kGoalTolerance = 0.5f;

std::optional<Vec3> Footing(Vec3 position, Vec3 reach) {
    const Surveyor* surveyor = Surveyor::Current();
    if (!surveyor) return std::nullopt;
    // Nearly always the mesh is right under it, which a much smaller search shows.
    const std::optional<Vec3> under = surveyor->NearestPoint(position, {0, reach.y, 0});
    const bool isRightUnder = under && under->x == position.x && under->z == position.z;
    return isRightUnder && std::abs(under->y - position.y) < kStepHeight ? under
                                                                         : surveyor->NearestPoint(position, reach);
}

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
    if (IsFinite(destination)) _destination = destination;
}

bool NavAgent::Warp(Vec3 position) {
    std::optional<Vec3> footing = Footing(position, kFootingReach);
    if (!footing) footing = Footing(position, kRescueReach);
    Object().SetPosition(footing.value_or(position));
    _velocity = {};
    _pathGoal.reset();
    return footing.has_value();
}

bool NavAgent::IsOnNavMesh() const { return Footing(Object().Position(), kFootingReach).has_value(); }

void NavAgent::OnFrame() {
    if (std::exchange(_meshRevision, Surveyor::Revision()) != Surveyor::Revision()) {
        _pathGoal.reset();
        if (!IsOnNavMesh()) Warp(Object().Position());
    }
    const float delta = Clock::Delta();
    if (delta <= 0) return;
    const float pace = MoveTowards(Length(std::exchange(_velocity, {})), speed, acceleration * delta);
    if (!_destination || _isStopped) return;
    const std::optional<Vec3> from = Footing(Object().Position(), kFootingReach);
    if (!from) return;

    if (NeedsNewPath()) FindPath(*from);
    const Vec3 to = Advance(*from, pace * delta);
    _velocity = (to - *from) / delta;
    Object().SetPosition(to);
}

bool NavAgent::NeedsNewPath() const { return !_pathGoal || Distance(*_pathGoal, *_destination) > kGoalTolerance; }

void NavAgent::FindPath(Vec3 from) {
    _corners = Surveyor::Current()->FindPath(from, *_destination);
    std::ranges::reverse(_corners);
    _pathGoal = _destination;
}

Vec3 NavAgent::Advance(Vec3 from, float distance) {
    while (!_corners.empty() && Distance(from, _corners.back()) <= distance) {
        distance -= Distance(from, _corners.back());
        from = _corners.back();
        _corners.pop_back();
    }
    return _corners.empty() ? from : MoveTowards(from, _corners.back(), distance);
}

}  // namespace engine
