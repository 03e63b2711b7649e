/*
 * Packs pictures by trial: each power of two up to the limit is tried from the smallest, and only
 * when all fail are the pictures halved and the sizes tried again. A limit of 1000 therefore gives
 * at most 512.
 */
#include "engine/render/atlas.h"

#include <stb/stb_rect_pack.h>

#include <stdexcept>

namespace engine {
namespace {

std::optional<Atlas> TryPack(const std::vector<Bitmap>& pictures, int size) {
    std::vector<stbrp_rect> rects;
    for (const Bitmap& picture : pictures) rects.push_back({.w = picture.Width(), .h = picture.Height()});
    stbrp_context packer;
    // One node per column of the width is enough for the packer never to run out.
    std::vector<stbrp_node> nodes(size);
    stbrp_init_target(&packer, size, size, nodes.data(), size);
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    Atlas atlas{Bitmap{size, size}};
    // The packer hands the rectangles back in their original order, so index i still means the
    // same picture.
    for (size_t i = 0; i < rects.size(); ++i) {
        const Vec2 corner{rects[i].x, rects[i].y}, extent{rects[i].w, rects[i].h};
        atlas.pixels.Paste(pictures[i], rects[i].x, rects[i].y);
        atlas.places.push_back({corner / static_cast<float>(size), (corner + extent) / static_cast<float>(size)});
    }
    return atlas;
}

/// False when none can get any smaller.
bool HalveAll(std::vector<Bitmap>& pictures) {
    bool shrunk = false;
    for (Bitmap& picture : pictures) {
        // Halving a side of 1 would leave nothing of the picture, so it keeps its size while the
        // others shrink.
        if (picture.Width() < 2 || picture.Height() < 2) continue;
        picture = picture.Halved();
        shrunk = true;
    }
    return shrunk;
}

}  // namespace

Atlas PackAtlas(std::vector<Bitmap> pictures, int maxSize) {
    do {
        for (int size = 1; size <= maxSize; size *= 2) {
            if (std::optional<Atlas> atlas = TryPack(pictures, size)) return std::move(*atlas);
        }
    } while (HalveAll(pictures));
    throw std::invalid_argument{"the pictures fit into no atlas"};
}

}  // namespace engine
