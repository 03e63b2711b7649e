#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Colour and depth to draw into, off the screen.
class RenderTarget {
public:
    /// With samples it can be copied from but not read as a texture.
    RenderTarget(const IVec2& size, int samples = 0);

    const IVec2& Size() const { return _size; }
    int Samples() const { return _samples; }
    GLuint Name() const { return _framebuffer; }
    GLuint ColorTexture() const { return _color; }

    /// Copies the colour to a framebuffer of the same size, resolving the samples.
    void CopyTo(GLuint framebuffer) const;
    Bitmap Read() const;

private:
    IVec2 _size;
    int _samples;
    Framebuffer _framebuffer;
    TextureName _color;
    Renderbuffer _sampledColor;
    Renderbuffer _depth;
};

/// Gives the bound texture one level of that format, filtered and not repeating.
void DefineTargetTexture(GLenum format, const IVec2& size);

}  // namespace engine::gl
