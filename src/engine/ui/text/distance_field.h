#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace engine::ui {

/// A straight piece of a closed contour, in pixels.
struct Edge {
    Vec2 from;
    Vec2 to;
};

/// The signed distance to a shape, filled by the non-zero rule: a half on its edge, 1 at `spread` pixels inside and 0
/// as far outside. The font library's own takes over thirty times as long, which shows as a hitch with each new text.
Bitmap MakeDistanceField(std::vector<Edge> edges, IVec2 size, float spread);

}  // namespace engine::ui
