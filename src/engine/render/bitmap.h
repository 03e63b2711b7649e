#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace engine {

enum class PixelFormat : uint8_t {
    Alpha = 1,  ///< One byte a pixel: white of that opacity, or a signed distance.
    Rgba = 4,   ///< Four bytes a pixel, not premultiplied.
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in ordinary memory. Row 0 is the bottom one, as on the screen, and lies at v = 0 of a texture.
class Bitmap {
public:
    Bitmap() = default;
    /// All bytes zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Bitmap(int width, int height, const Color& fill);

    /// Nothing when the bytes are no PNG or JPEG picture.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> file);
    std::vector<uint8_t> EncodePng() const;
    std::vector<uint8_t> EncodeJpeg() const;
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    int Channels() const { return static_cast<int>(_format); }
    std::span<uint8_t> Bytes() { return _bytes; }
    std::span<const uint8_t> Bytes() const { return _bytes; }
    uint8_t* At(int x, int y) { return &_bytes[Offset(x, y)]; }
    const uint8_t* At(int x, int y) const { return &_bytes[Offset(x, y)]; }

    Color Get(int x, int y) const;
    void Set(int x, int y, const Color& color);
    /// Copies `source`, of the same format, with its corner at (x, y). What falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    /// Half as wide and high, each pixel the mean of four by their opacity.
    Bitmap Halved() const;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * _width + x) * Channels(); }

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<uint8_t> _bytes;
};

}  // namespace engine
