/*
 * Puts a frame together and decides when and where one is drawn. The overlay is collected first,
 * then the main camera's world is drawn, straight into the framebuffer or by way of a target that
 * is resolved or smoothed into it, and the screens go on top. A newly loaded scene raises a flag
 * that makes the next frame with a camera rehearse its materials, and drawing a frame lowers it.
 * Window frames and captures share one painter, made on first use.
 */
#include "engine/render/renderer.h"

#include <unistd.h>

#include "engine/core/screen.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/passes/overlay_pass.h"
#include "engine/render/passes/static_batches.h"
#include "engine/render/passes/world_painter.h"
#include "engine/render/visibility_watch.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/head_start.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace engine {

namespace {

DrawCounts lastCounts;
bool drawsEveryFrame = false;
bool isSceneNew = false;

// Only drawing lowers the flag, so it is not raised when frames are not drawn regularly;
// IsRehearsing could otherwise stay true for good.
void NoteNewScene(Scene&, LoadMode) { isSceneNew = drawsEveryFrame; }

/// Keeps `target` of that size and kind.
const gl::RenderTarget& Fit(std::optional<gl::RenderTarget>& target, IVec2 size, int samples = 0) {
    // Replacing the target destroys the old one, so names taken from it earlier no longer hold.
    if (!target || target->Size() != size || target->Samples() != samples) target.emplace(size, samples);
    return *target;
}

bool IsSoftwareRasteriser() {
    // The name can only be asked for once a graphics context exists.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The last mark lacks its first letter so that it matches with either a capital or a small
    // one.
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "oftware"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))) == name) return true;
    }
    return false;
}

/// Darkens only a ring at the screen's edge, so most pixels are not touched again.
DrawList Vignette(Vec2 size, float strength) {
    constexpr int kSides = 24;
    constexpr float kRadii[] = {0.85f, 1.15f, 1.45f};  // The corners are at the root of two.
    const auto vertex = [&](int side, int ring) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        // Radii are in halves of the screen, so the rings are ellipses on a wide one. Even midway
        // along a side, the outer ring reaches 1.45 times cos 7.5°, about 1.438, which still
        // covers the corners at 1.414.
        const Vec2 place = size / 2.0f * (1.0f + kRadii[ring] * Vec2(std::cos(angle), std::sin(angle)));
        // Opacity goes from 0 through a quarter to the full strength over the three radii. The
        // middle of a screen edge, at radius 1, gets an eighth.
        return OverlayVertex{place, {}, kBlack.WithAlpha(strength * Square(static_cast<float>(ring) / 2))};
    };
    DrawList list;
    for (int ring = 0; ring < 2; ++ring) {
        for (int side = 0; side < kSides; ++side)
            list.AddQuad({}, vertex(side, ring), vertex(side + 1, ring), vertex(side + 1, ring + 1),
                         vertex(side, ring + 1));
    }
    return list;
}

/// Draws whole frames: the world, its finish, and the screens over it.
class FramePainter {
public:
    /// The one there is.
    static FramePainter& Get() {
        // The world painter comes first: it brings up the context that this painter's members
        // need, and being finished earlier it is also destroyed later.
        WorldPainter& world = SharedPainter();
        static FramePainter painter(world);
        return painter;
    }

    void Draw(GLuint framebuffer) {
        CollectOverlay();
        // Without a camera the counts stay at zero rather than repeating the last frame's.
        lastCounts = {};
        if (const Ref<Camera> camera = Camera::Main()) {
            DrawWorld(*camera, framebuffer);
        } else {
            BeginPicture(framebuffer, Screen::Size(), kBlack);
        }
        _flat.DrawOnScreen(_overlay.screen, Screen::Size());
        isSceneNew = false;
    }

    const gl::RenderTarget& DrawOffScreen() {
        Draw(Fit(_offScreen, Screen::Size()).Name());
        return *_offScreen;
    }

private:
    explicit FramePainter(WorldPainter& world) : _world(world) {}

    /// Pictures that the screens show are drawn now, before the frame's own is begun.
    void CollectOverlay() {
        _overlay.screen.Clear();
        _overlay.world.clear();
        Overlay::OnCollect.Raise(_overlay);
        const auto paintTextures = [](const DrawList& list) {
            for (const DrawList::Batch& batch : list.Batches()) {
                if (batch.style.texture) batch.style.texture->Pixels();
            }
        };
        paintTextures(_overlay.screen);
        // Panels in the world get the same treatment, since their textures too may be pictures
        // that use the shared painter.
        for (const Overlay::Panel& panel : _overlay.world) paintTextures(panel.list);
    }

    void DrawWorld(const Camera& camera, GLuint framebuffer) {
        const View view(camera.Object().Position(), camera.Object().Rotation(), camera, Screen::Size(),
                        Environment::Current(), Quality::Settings());
        const Ref<PostProcess> finish = camera.Object().Get<PostProcess>();
        const bool finished = finish && finish->IsEnabled();
        const int samples = _software ? 0 : view.quality.samples;
        // Smoothing reads the finished picture as a texture, so it cannot be drawn straight into
        // the framebuffer. At level 3 a graphics card takes 4 samples and resolves them; a
        // software rasteriser takes none and smooths instead, if the camera has an enabled
        // PostProcess.
        const bool viaTarget = samples > 0 || (finished && view.quality.smoothEdges);

        GatherScenery(view, camera.visibleLayers, _batches, _scenery);
        const GLuint target = viaTarget ? Fit(_unfinished, view.size, samples).Name() : framebuffer;
        // Uses the real target, so the shaders meet the same format and samples as in play. The
        // Draw that follows clears it.
        if (isSceneNew) _world.Rehearse(view, target);
        lastCounts = _world.Draw(view, _scenery, target, view.Haze(), WorldPainter::Effects::Shown);
        // Relies on the painter having left the target bound, so that panels are resolved or
        // smoothed with the world.
        _flat.DrawPanels(view, _overlay.world);

        if (viaTarget) samples > 0 ? Resolve(framebuffer) : SmoothEdges(framebuffer);
        if (finished) _flat.DrawOnScreen(Vignette(view.size, finish->vignette), view.size);
    }

    /// Samples can only be resolved into the same format, which the window's need not be.
    void Resolve(GLuint framebuffer) {
        // Two copies: the first merges the samples within one format, the second may convert to
        // the framebuffer's.
        _unfinished->CopyTo(Fit(_resolved, _unfinished->Size()).Name());
        _resolved->CopyTo(framebuffer);
    }

    void SmoothEdges(GLuint framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindTexture(GL_TEXTURE_2D, _unfinished->ColorTexture());
        _smoothing.Use().Set("uTexel", Vec4(1.0f / Vec2(_unfinished->Size()), 0, 0));
        gl::DrawState{.depthTest = false}.Apply();
        glBindVertexArray(0);
        // No vertex buffer is bound, so the shader has to place the three corners from their
        // index.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    WorldPainter& _world;
    // Asked once, when the painter is made, as the constructor's argument already guarantees a
    // context.
    const bool _software = IsSoftwareRasteriser();
    StaticBatches _batches;
    Scenery _scenery;
    Overlay _overlay;
    OverlayPass _flat;
    gl::Shader _smoothing{"smooth_edges"};
    std::optional<gl::RenderTarget> _unfinished;
    std::optional<gl::RenderTarget> _resolved;
    std::optional<gl::RenderTarget> _offScreen;
};

}  // namespace

void Renderer::Install() {
    World::OnSceneLoaded.Add(NoteNewScene);
    FrameLoop::Add(Stage::Presentation, VisibilityWatch::UpdateAll);
    FrameLoop::Add(Stage::Presentation, ParticleSystem::UpdateAll);
    FrameLoop::Add(Stage::Presentation, Trail::UpdateAll);
}

void Renderer::DrawEveryFrame() {
    drawsEveryFrame = true;
    HeadStart::Begin();
    FrameLoop::Add(Stage::Draw, Draw);
}

bool Renderer::IsRehearsing() { return isSceneNew; }

bool Renderer::DrawsInSoftware() {
    // Answers early so that a game that is not drawn does not bring up graphics just for the
    // question.
    if (!drawsEveryFrame) return false;
    Window::RequireGraphics();
    return IsSoftwareRasteriser();
}

std::optional<int> Renderer::GraphicsMemoryMegabytes() {
    if (!drawsEveryFrame) return std::nullopt;
    Window::RequireGraphics();
    // In KiB, from the two drivers that tell it; a software rasteriser draws in the computer's own memory.
    constexpr GLenum kTotalMemoryNvx = 0x9048, kFreeTextureMemoryAti = 0x87FC;
    // The ATI query writes four values, so the array must hold them all; only the first is used.
    // Zeros left in place mean that no driver answered.
    GLint kibibytes[4]{};
    if (HasExtension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(kTotalMemoryNvx, kibibytes);
    } else if (HasExtension("GL_ATI_meminfo")) {
        glGetIntegerv(kFreeTextureMemoryAti, kibibytes);
    } else if (IsSoftwareRasteriser()) {
        // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384 MiB.
        return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    }
    if (kibibytes[0] <= 0) return std::nullopt;
    return kibibytes[0] / 1024;
}

void Renderer::Draw() {
    if (!Window::IsOpen()) {
        FramePainter::Get().DrawOffScreen();
        // Nothing is presented here, so this wait is what makes the frame complete on return.
        glFinish();
    } else if (!Window::IsMinimized()) {
        // A minimised window skips drawing altogether, so a new scene's rehearsal waits until the
        // window is back.
        FramePainter::Get().Draw(0);
        Window::Present();
    }
}

Bitmap Renderer::Capture() {
    Bitmap pixels = FramePainter::Get().DrawOffScreen().Read();
    // Blending can leave any alpha in the target, so each fourth byte is made opaque.
    for (size_t alpha = 3; alpha < pixels.Bytes().size(); alpha += 4) pixels.Bytes()[alpha] = 255;
    return pixels;
}

DrawCounts Renderer::LastCounts() { return lastCounts; }

}  // namespace engine
