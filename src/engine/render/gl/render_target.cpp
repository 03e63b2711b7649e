/*
 * Builds an off-screen framebuffer and hands its colour on. The constructor picks a texture for
 * colour, or a multisampled renderbuffer that CopyTo can resolve into another framebuffer.
 * Bindings are not restored afterwards, so whoever draws next must bind its own target.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

namespace engine::gl {

RenderTarget::RenderTarget(const IVec2& size, int samples) : _size(size), _samples(samples) {
    const auto attach = [&](GLenum attachment, const Renderbuffer& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives plain storage, so depth has as many samples as colour in both cases.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24);
    if (samples > 0) {
        attach(GL_COLOR_ATTACHMENT0, _sampledColor, GL_RGBA8);
    } else {
        glBindTexture(GL_TEXTURE_2D, _color);
        DefineTargetTexture(GL_RGBA8, size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    }
    // The members are complete by now, so they release their names if this throws.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics device cannot draw a picture of this size");
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a target without samples, as glReadPixels refuses a multisampled framebuffer. Rows arrive
// from the bottom up.
Bitmap RenderTarget::Read() const {
    Bitmap pixels(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    return pixels;
}

void DefineTargetTexture(GLenum format, const IVec2& size) {
    // This storage is immutable: another size needs another texture name.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
