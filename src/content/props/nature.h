#pragma once

#include "content/props/prop.h"

/// Each seed gives another shape. Of a tree only the trunk is solid.
namespace content {

/// About 7 m high, with a round crown.
Prop LeafTree(const engine::Color& leaves, int seed = 1);
/// About 9 m high.
Prop PineTree(const engine::Color& needles, int seed = 1);
Prop DeadTree(const engine::Color& bark, int seed = 1);
/// Not solid.
Prop Bush(const engine::Color& leaves, int seed = 1);
/// Sunk a little into the ground.
Prop Rock(const engine::Vec3& size, const engine::Color& color = tint::kRock, int seed = 1);
/// A heap of puffs about 40 m long, round its origin. Not solid.
Prop Cloud(const engine::Color& color = engine::kWhite, int seed = 1);

}  // namespace content
