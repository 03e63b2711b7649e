#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/device_copy.h"

namespace engine {

namespace gl {
class TextureObject;
}

struct TextureSettings {
    bool repeat = false;   ///< Tiles; otherwise the edge pixels go on for ever.
    bool mipmaps = false;  ///< For anything seen much smaller than it is.
    bool smooth = true;    ///< Blends neighbouring pixels.
};

/// For the surfaces of the world.
inline constexpr TextureSettings kTiling{.repeat = true, .mipmaps = true};

/// A picture that materials and screens can show. It reaches the graphics device when first drawn.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    explicit Texture(Bitmap pixels, TextureSettings settings = {});
    /// `paint` runs when the pixels are first needed, which is never in a run that draws nothing.
    Texture(int width, int height, Painter paint, TextureSettings settings = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    const TextureSettings& Settings() const { return _settings; }
    const Bitmap& Pixels() const;

    /// Replaces everything, the size included.
    void SetPixels(Bitmap pixels);
    /// Replaces a region, and only that is sent to the device again.
    void Paste(const Bitmap& region, int x, int y);
    /// For the renderer: what has changed since it last asked.
    std::optional<PixelRect> TakeChanges() const;

    std::string name;
    DeviceCopy<gl::TextureObject> object;

private:
    int _width;
    int _height;
    TextureSettings _settings;
    mutable Painter _paint;
    mutable Bitmap _pixels;
    mutable std::optional<PixelRect> _changes;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
