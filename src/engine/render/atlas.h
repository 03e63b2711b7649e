#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/bitmap.h"

namespace engine {

struct Atlas {
    Bitmap pixels;
    std::vector<Rect> places;  ///< Of each picture, in texture coordinates.
};

/// Packs colour pictures, edge to edge, into the smallest square that holds them. When none of at most `maxSize`
/// pixels does, they are halved until they fit. Throws std::invalid_argument when even that does not help.
Atlas PackAtlas(std::vector<Bitmap> pictures, int maxSize);

}  // namespace engine
