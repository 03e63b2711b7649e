/*
 * Keeps a device texture in step with a Texture and binds it. Bind() works in a fixed order: it
 * redefines the storage if size or format differ, sends the changed pixels, rebuilds the mipmaps
 * and then sets the filter. All the helpers act on whatever is bound to GL_TEXTURE_2D, so they
 * rely on Bind() having bound the object first.
 */
#include "engine/render/gl/texture_object.h"

#include "engine/core/log.h"

namespace engine::gl {

namespace {

GLenum Layout(const Bitmap& pixels) { return pixels.Format() == PixelFormat::Alpha ? GL_RED : GL_RGBA; }

void SendRegion(const Bitmap& pixels, const PixelRect& region) {
    // Rows of one-byte pixels need not end on a multiple of four: at a width of 3, the default
    // alignment would skip a byte after each row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The region is cut from a wider bitmap, so each step down must span the bitmap's full width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, Layout(pixels), GL_UNSIGNED_BYTE,
                    pixels.At(region.x, region.y));
}

const Bitmap& PixelsOrWhite(const Texture& texture) {
    static const Bitmap white(1, 1, Color{1, 1, 1, 1});
    return texture.Pixels().Bytes().empty() ? white : texture.Pixels();
}

}  // namespace

void TextureObject::Bind(const Texture& texture, bool blendMipmaps) {
    const Bitmap& pixels = PixelsOrWhite(texture);
    TextureObject& object = texture.object.GetOrCreate();
    glBindTexture(GL_TEXTURE_2D, object._name);

    // Taken even when everything is sent below, so that the same changes are not sent again next
    // time.
    std::optional<PixelRect> changes = texture.TakeChanges();
    if (pixels.Width() != object._width || pixels.Height() != object._height || pixels.Format() != object._format) {
        // The white pixel's size is stored by Define, so later binds do not repeat the warning.
        if (&pixels != &texture.Pixels()) Log::Warning("The texture '{}' has no pixels", texture.name);
        object.Define(pixels);
        changes = PixelRect{0, 0, pixels.Width(), pixels.Height()};
    }
    if (changes) {
        SendRegion(pixels, *changes);
        if (texture.Settings().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    object.SetFilter(texture.Settings(), blendMipmaps);
}

void TextureObject::Define(const Bitmap& pixels) {
    _width = pixels.Width();
    _height = pixels.Height();
    _format = pixels.Format();
    const bool alphaOnly = _format == PixelFormat::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, _width, _height, 0, Layout(pixels), GL_UNSIGNED_BYTE,
                 nullptr);
    // Alpha is stored in the red channel and read back as (1, 1, 1, red). The other branch
    // restores the plain order, because one object may change its format.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
}

void TextureObject::SetFilter(const TextureSettings& settings, bool blendMipmaps) {
    const GLint magFilter = settings.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // Without mipmaps only level 0 exists, and a filter that expects more would leave the texture
    // incomplete.
    const GLint minFilter = settings.mipmaps ? mipFilter : magFilter;
    // `_minFilter` starts at 0, which is no filter, so the first bind sets all four parameters.
    if (std::exchange(_minFilter, minFilter) == minFilter) return;

    const GLint wrap = settings.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl
