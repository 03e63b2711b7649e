#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A texture on the device.
class TextureObject {
public:
    /// Brings `texture` up to date and binds it for the next draw. One without pixels shows as white.
    static void Bind(const Texture& texture, bool blendMipmaps = true);

private:
    void Define(const Bitmap& pixels);
    void SetFilter(const TextureSettings& settings, bool blendMipmaps);

    TextureName _name;
    int _width = -1;
    int _height = -1;
    PixelFormat _format = PixelFormat::Rgba;
    GLint _minFilter = 0;
};

}  // namespace engine::gl
