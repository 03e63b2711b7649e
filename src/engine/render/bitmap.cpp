/*
 * Keeps pixels in one block of bytes with the bottom row first, and converts them to and from
 * picture files. The stb library puts the top row first, so decoding and both encoders turn the
 * rows over. Pixel access, pasting and halving all go through the same offset calculation, which
 * works for one or four channels.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

/// A few bytes of a file can claim any size; nothing in the game is larger than this.
constexpr int kLargestSide = 8192;

// Adding 0.5 before the cast rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

// Offset reads the width, height and format, so those members must be declared before the bytes. A
// negative side counts as 0.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _format(format), _bytes(Offset(0, _height)) {}

Bitmap::Bitmap(int width, int height, const Color& fill) : Bitmap(width, height) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) Set(x, y, fill);
    }
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> file) {
    if (file.size() > INT_MAX) return std::nullopt;
    const int length = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    // This reads only the header, so an oversized picture is turned down before memory is taken
    // for its pixels.
    if (!stbi_info_from_memory(file.data(), length, &width, &height, &channels)) return std::nullopt;
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;

    // The final 4 asks for RGBA whatever the file holds, which matches the bitmap's default
    // format; `channels` still tells the file's own count.
    stbi_uc* topFirst = stbi_load_from_memory(file.data(), length, &width, &height, &channels, 4);
    if (!topFirst) return std::nullopt;
    Bitmap bitmap(width, height);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height && width > 0; ++y) std::copy_n(topFirst + y * row, row, bitmap.At(0, height - 1 - y));
    stbi_image_free(topFirst);
    return bitmap;
}

// The stb writers may deliver a file in several pieces, so each is added at the end.
static void AppendTo(void* file, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(file);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> Bitmap::EncodeJpeg() const {
    constexpr int kQuality = 75;
    std::vector<uint8_t> file, topDown;
    // The JPEG writer takes no stride, so the rows are first copied out in reverse order.
    for (int y = _height - 1; y >= 0; --y) topDown.insert(topDown.end(), At(0, y), At(0, y) + _width * Channels());
    stbi_write_jpg_to_func(AppendTo, &file, _width, _height, Channels(), topDown.data(), kQuality);
    return file;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
    std::vector<uint8_t> file;
    // With no bytes there is no last row for At to point to.
    if (_bytes.empty()) return file;
    // Starting at the top row with a negative stride walks down through memory, which turns the
    // picture over without a copy.
    stbi_write_png_to_func(AppendTo, &file, _width, _height, Channels(), At(0, _height - 1), -_width * Channels());
    return file;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<uint8_t> png = EncodePng();
    if (png.empty()) throw std::runtime_error("An empty picture cannot be saved");
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // late.
    stream.close();
    if (!stream) throw std::runtime_error("Cannot write " + file.string());
}

Color Bitmap::Get(int x, int y) const {
    const uint8_t* pixel = At(x, y);
    if (_format == PixelFormat::Alpha) return {1, 1, 1, pixel[0] / 255.0f};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, const Color& color) {
    uint8_t* pixel = At(x, y);
    if (_format == PixelFormat::Rgba) {
        *pixel++ = ToByte(color.r);
        *pixel++ = ToByte(color.g);
        *pixel++ = ToByte(color.b);
    }
    *pixel = ToByte(color.a);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source._format != _format) throw std::invalid_argument("A bitmap of another format cannot be pasted");
    // Pasting 10 columns at x = -3 into a width of 8 gives left 0 and right 7, read from source
    // column 3 on.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height) && left < right; ++row)
        std::copy_n(source.At(left - x, row - y), (right - left) * Channels(), At(left, row));
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: 5 becomes 2, and 1 becomes 0.
    Bitmap half(_width / 2, _height / 2, _format);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            Vec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const Color pixel = Get(2 * x + corner % 2, 2 * y + corner / 2);
                // Weighting by opacity keeps the colour of clear pixels out: one opaque red pixel
                // and three clear ones give pure red at opacity 0.25.
                sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * pixel.a;
            }
            if (sum.a > 0) half.Set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4});
        }
    }
    return half;
}

}  // namespace engine
