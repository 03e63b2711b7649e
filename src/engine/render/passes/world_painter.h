#pragma once

#include "engine/render/passes/effects_pass.h"
#include "engine/render/passes/shadow_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/passes/surface_pass.h"

namespace engine {

/// Runs the passes that turn a view of some scenery into a picture.
class WorldPainter {
public:
    /// Whether the running scenes' particles, trails and blobs are in the picture.
    enum class Effects { Shown, LeftOut };

    /// Clears the framebuffer to `background`, draws, and leaves it bound.
    DrawCounts Draw(const View& view, const Scenery& scenery, GLuint framebuffer, const Color& background,
                    Effects effects);
    /// Makes ready all that the running scenes' materials may come to need, shown or not: textures and shaders. A
    /// driver finishes a shader only when it is first drawn with, which would otherwise stall a frame in the middle of
    /// play.
    void Rehearse(const View& view, GLuint framebuffer);

private:
    void SendView(const View& view);

    gl::Buffer _viewBlock;
    ShadowPass _shadows;
    SurfacePass _surfaces;
    SkyPass _sky;
    EffectsPass _effects;
};

/// Binds a framebuffer of that size and clears its colour and depth.
void BeginPicture(GLuint framebuffer, IVec2 size, const Color& background);

/// The one painter, made on first use along with the graphics context if there is none yet.
WorldPainter& SharedPainter();

}  // namespace engine
