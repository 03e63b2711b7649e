/*
 * Holds a picture's pixels, which may be painted on first use, and keeps one rectangle around what
 * has changed since the renderer last took it. Pixels settles a pending painter, so other methods
 * need not care where the pixels came from.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(Bitmap pixels, TextureSettings settings)
    : _width(pixels.Width()), _height(pixels.Height()), _settings(settings), _pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, Painter paint, TextureSettings settings)
    : _width(width), _height(height), _settings(settings), _paint(std::move(paint)) {}

const Bitmap& Texture::Pixels() const {
    // The painter is taken out before it runs, so it runs at most once.
    if (_paint) _pixels = std::exchange(_paint, nullptr)();
    return _pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    _paint = nullptr;
    _pixels = std::move(pixels);
    _width = _pixels.Width();
    _height = _pixels.Height();
    _changes = PixelRect{0, 0, _width, _height};
}

void Texture::Paste(const Bitmap& region, int x, int y) {
    // A painter still pending would later paint over the region, so it must run first.
    Pixels();
    _pixels.Paste(region, x, y);

    // Changes merge into one rectangle, clipped to the picture. A 5 by 5 change at (10, 10) and a
    // 4 by 4 paste at (20, 12) give 14 by 6 at (10, 10).
    const PixelRect before = _changes.value_or(PixelRect{x, y, 0, 0});
    const int left = std::max(std::min(before.x, x), 0);
    const int bottom = std::max(std::min(before.y, y), 0);
    const int right = std::min(std::max(before.x + before.width, x + region.Width()), _pixels.Width());
    const int top = std::min(std::max(before.y + before.height, y + region.Height()), _pixels.Height());
    if (left < right && bottom < top) _changes = PixelRect{left, bottom, right - left, top - bottom};
}

std::optional<PixelRect> Texture::TakeChanges() const { return std::exchange(_changes, std::nullopt); }

}  // namespace engine
