#pragma once

#include "content/props/prop.h"

/// Things to drive through. Each stands along its x axis.
namespace content {

/// Bursts into its blocks, which are 1.5 m long and half as high.
void AddBreakableWall(const Scenery& scenery, const Place& place, int columns, int rows,
                      const engine::Color& color = tint::kBrick);
/// A pile whose crates hang in the air for a while once a car has hit it.
void AddFloatingCrates(const Scenery& scenery, const Place& place, int rows);

}  // namespace content
