/*
 * Turns a DrawState into OpenGL calls, and skips them all when an equal state was the last one
 * applied. The remembered copy matches the context only while nothing else changes these settings.
 */
#include "engine/render/gl/draw_state.h"

#include <optional>

#include "engine/render/gl/objects.h"

namespace engine::gl {

namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    if (blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The target's alpha stays as it was, since only colour is added.
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

}  // namespace

void DrawState::Apply() const {
    static std::optional<DrawState> inForce;
    if (inForce == *this) return;
    inForce = *this;

    ApplyBlend(blend);
    Switch(GL_CULL_FACE, cull != Cull::Off);
    glFrontFace(GL_CW);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, depthTest);
    // Equal depth passes, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite);
    glColorMask(colorWrite, colorWrite, colorWrite, colorWrite);
    Switch(GL_POLYGON_OFFSET_FILL, depthBias != 0);
    glPolygonOffset(depthBias, depthBias * 2);
}

}  // namespace engine::gl
