#pragma once

#include <vector>

#include "content/props/prop.h"

namespace content {

/// Three tracks along x on level ground, with their trains, between two tunnels that stand `reach` metres either side
/// of `middle`. Nothing solid may stand in the 90 m behind each. `crossings` are the x of the roads that cross it.
void AddRailway(const Scenery& scenery, const engine::Vec3& middle, float reach, const std::vector<float>& crossings);

}  // namespace content
