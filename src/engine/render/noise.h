#pragma once

#include "engine/core/math.h"

namespace engine {

/// A number from 0 to 1 that depends on its arguments alone.
float Hash(int x, int y, int seed = 0);

/// Smooth noise from 0 to 1 that repeats when either coordinate grows by 1, with `cells` bumps along each.
float TilingNoise(const Vec2& point, const IVec2& cells, int seed = 0);

/// Layers of TilingNoise, each twice as fine and half as strong as the last; from 0 to 1.
float FractalNoise(const Vec2& point, int cells, int layers, int seed = 0);

}  // namespace engine
