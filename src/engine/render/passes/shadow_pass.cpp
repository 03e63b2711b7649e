/*
 * Renders the depth of the shadow casters, as seen from the sun, into a square texture that stays
 * bound on the shadow unit. Draw makes the map when there is none or its size has changed, clears
 * it, lets Queue choose the casters, and draws them all with one shader. It leaves its own
 * framebuffer and viewport set, so whoever draws next must set theirs.
 */
#include "engine/render/passes/shadow_pass.h"

#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/render_target.h"

namespace engine {

namespace {

bool CastsShadow(const Material& material) { return material.blending == Blending::Opaque && !material.decal; }

/// Whether the shadow of a box can fall on anything in view: the box is dragged away from the sun, as far as it takes
/// to get well below the eye.
bool ShadowMayShow(const View& view, const Bounds& bounds) {
    const Vec3 towardSun = view.environment.sun.Direction();
    // With the top 5 m above the eye and a sun direction whose y is 0.5, the drop is 15 m and the
    // drag 30 times the direction, which lowers the box by 15 m. The floor of 0.1 keeps a sun at
    // the horizon from dragging it endlessly.
    const float drop = std::max(bounds.max.y - view.eye.y, 0.0f) + 10;
    const Vec3 drag = towardSun * (-drop / std::max(towardSun.y, 0.1f));
    Bounds swept = bounds;
    swept.Include(Bounds{bounds.min + drag, bounds.max + drag});
    return view.frustum.Touches(swept);
}

}  // namespace

ShadowPass::ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    gl::DefineTargetTexture(GL_DEPTH_COMPONENT16, IVec2(size));
    // Makes a lookup return the result of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Draw(const View& view, const Scenery& scenery, DrawCounts& counts) {
    if (!view.HasShadows()) return;
    // Making the map binds its texture to the active unit, so the shadow unit has to be chosen
    // first.
    glActiveTexture(GL_TEXTURE0 + gl::kShadowUnit);
    if (!_map || _map->size != view.quality.shadowMapSize) _map.emplace(view.quality.shadowMapSize);
    glActiveTexture(GL_TEXTURE0 + gl::kTextureUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, _map->framebuffer);
    glViewport(0, 0, _map->size, _map->size);
    // Must come before the clear, which leaves depth untouched while depth writes are off.
    gl::DrawState{.depthWrite = true}.Apply();
    glClear(GL_DEPTH_BUFFER_BIT);

    Queue(view, scenery);
    _shader.Use();
    const auto prepare = [](const MeshQueue::Key& key) {
        gl::DrawState{.cull = key.mirrored ? gl::Cull::Front : gl::Cull::Back, .depthWrite = true, .depthBias = 1}
            .Apply();
    };
    _queue.DrawThrough(INT_MAX, prepare, counts);
}

void ShadowPass::Queue(const View& view, const Scenery& scenery) {
    _queue.Clear();
    for (const SceneryItem& item : scenery.items) {
        if (!item.castShadows || !view.sun.frustum.Touches(item.bounds) || !ShadowMayShow(view, item.bounds)) continue;
        // Boxes less than four texels across are skipped: 0.2 m at a texel of 0.05 m.
        if (Length(item.bounds.Size()) < 4 * view.sun.texel) continue;
        const float allowedError =
            std::max(view.sun.texel * 0.6f, view.MetresPerPixel(view.DistanceTo(item.bounds)) * 2);
        for (size_t subMesh = 0; subMesh < item.mesh->SubMeshCount(); ++subMesh) {
            // The key leaves the material out, so equal meshes share a draw whatever their
            // materials.
            if (CastsShadow(item.MaterialOf(subMesh))) _queue.Add({.subMesh = subMesh}, item, allowedError);
        }
    }
    _queue.Sort();
}

}  // namespace engine
