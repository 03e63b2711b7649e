#include "engine/render/trail.h"

#include "engine/core/clock.h"

namespace engine {

void Trail::UpdateAll() {
    for (Trail* trail : All()) trail->Follow();
}

void Trail::OnDisable() {
    Listed::OnDisable();
    Clear();
}

void Trail::Follow() {
    while (!_points.empty() && Clock::Time() - _points.front().birth > lifetime) _points.pop_front();
    if (!emitting) return;

    const Point here{Object().Position(), Object().Up(), Clock::Time()};
    if (!_points.empty() && _points.back().position == here.position) return;
    // The last point rides with the object until it is far enough from the one before to stay.
    const bool lastMayStay =
        _points.size() < 2 || Distance(_points.back().position, _points[_points.size() - 2].position) >= pointSpacing;
    if (!lastMayStay) _points.pop_back();
    _points.push_back(here);
}

}  // namespace engine
