#include "engine/render/passes/world_painter.h"

#include <set>

#include "engine/render/gl/draw_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace engine {

namespace {

/// As in assets/shaders/view.glsl.
struct ViewBlock {
    // The block is uploaded byte for byte, so the order and size of these members must match the
    // shader's.
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 fogPlane;
    Color fogColor;
    Vec4 sunDirection;
    Color sunColor;
    Color skyLight;
    Color groundLight;
    Color zenith;
    Color horizon;
    Color ground;
};

// The plane's dot product with a point gives the fog there: 0 at the start, 1 at the end, measured
// along the view direction. A zero plane means no fog anywhere.
Vec4 FogPlane(const View& view) {
    const Fog& fog = view.environment.fog;
    if (!fog.enabled || fog.end <= 0) return Vec4(0);
    // Fog that would end beyond the far plane is pulled in to be full there: 50 to 200 with a far
    // plane at 100 becomes 25 to 100.
    const float squeeze = std::min(view.lens.farClip / fog.end, 1.0f);
    const float start = fog.start * squeeze;
    return Vec4(view.Forward(), -Dot(view.Forward(), view.eye) - start) / std::max(fog.end * squeeze - start, 0.01f);
}

ViewBlock BlockOf(const View& view) {
    const Environment& air = view.environment;
    return {.viewProjection = view.viewProjection,
            .worldToShadow = view.sun.toShadowMap,
            .eye = {view.eye, 1},
            .fogPlane = FogPlane(view),
            .fogColor = view.Haze(),
            .sunDirection = {air.sun.Direction(), view.sun.texel},
            .sunColor = air.sun.color,
            .skyLight = air.skyLight,
            .groundLight = air.groundLight,
            .zenith = air.sky.zenith,
            .horizon = air.sky.horizon,
            .ground = air.sky.ground};
}

/// A texture may itself be a picture that has yet to be drawn, which cannot happen in the middle of another.
void PaintTextures(const Scenery& scenery) {
    for (const SceneryItem& item : scenery.items) {
        for (const MaterialPtr& material : item.materials) {
            if (material && material->texture) material->texture->Pixels();
        }
    }
}

std::set<MaterialPtr> AllMaterials() {
    std::set<MaterialPtr> materials;
    for (const Ref<MeshRenderer>& renderer : World::FindAll<MeshRenderer>(Inactive::Include))
        materials.insert(renderer->materials.begin(), renderer->materials.end());
    for (Terrain* terrain : Terrain::All()) materials.insert({terrain->material, terrain->BaseMaterial()});
    return materials;
}

}  // namespace

void WorldPainter::Rehearse(const View& view, GLuint framebuffer) {
    // All three corners coincide, so the triangle goes through the shaders but covers no pixel.
    const Mesh speck{
        MeshData{.positions = std::vector<Vec3>(3), .normals = std::vector(3, kUp), .subMeshes = {{0, 1, 2}}}};
    const std::set<MaterialPtr> materials = AllMaterials();
    Scenery specks;
    // Each item points at an element of `materials`, which must therefore outlive `specks`.
    for (const MaterialPtr& material : materials) specks.items.push_back({&speck, {&material, 1}});
    PaintTextures(specks);

    DrawCounts uncounted;
    SendView(view);
    _shadows.Draw(view, specks, uncounted);
    BeginPicture(framebuffer, view.size, kBlack);
    _surfaces.QueueEveryVariant(view, specks, World::FindFirst<Light>(Inactive::Include).Get() != nullptr);
    _surfaces.DrawThrough(INT_MAX, uncounted);
}

void WorldPainter::SendView(const View& view) {
    gl::Upload(GL_UNIFORM_BUFFER, _viewBlock, std::array{BlockOf(view)});
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::kViewBinding, _viewBlock);
}

DrawCounts WorldPainter::Draw(const View& view, const Scenery& scenery, GLuint framebuffer, const Color& background,
                              Effects effects) {
    // This has to come first: a texture that is itself a picture runs this same painter and
    // overwrites the view block and the queue.
    PaintTextures(scenery);
    SendView(view);

    DrawCounts counts;
    _shadows.Draw(view, scenery, counts);
    BeginPicture(framebuffer, view.size, background);
    _surfaces.Queue(view, scenery);
    _surfaces.DrawThrough(SurfacePass::kBackdrop, counts);
    _sky.Draw(view);
    // Hands the driver what has been issued so far, so that it can start filling while the rest is
    // prepared here.
    glFlush();
    _surfaces.DrawThrough(RenderOrder::Transparent, counts);
    if (effects == Effects::Shown) _effects.Draw(view);
    _surfaces.DrawThrough(INT_MAX, counts);
    return counts;
}

void BeginPicture(GLuint framebuffer, IVec2 size, const Color& background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // A clear obeys the depth mask, so with depth writes off the old depth would remain.
    gl::DrawState{.depthWrite = true}.Apply();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

WorldPainter& SharedPainter() {
    // The painter's buffers and shaders need a graphics context when they are constructed.
    Window::RequireGraphics();
    static WorldPainter painter;
    return painter;
}

}  // namespace engine
