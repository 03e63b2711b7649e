#pragma once

#include "content/props/prop.h"

namespace content {

inline constexpr float kLakeDepth = 16;

/// A square of waves at the height of `centre` that drowns cars, and its bed. It takes over the level's fog, which
/// from then on is only under water.
void AddLake(const Scenery& scenery, const engine::Vec3& centre, float size);

}  // namespace content
