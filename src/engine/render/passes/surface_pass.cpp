/*
 * Draws the lit and unlit surfaces of the scenery. Queue turns the visible items into sorted keys
 * that carry the shader variant, the material and the strongest lamps; DrawThrough then draws them
 * in stages by render order, setting up a material only where the key calls for it. The view and
 * scenery given to Queue are kept by pointer and read again while drawing, so both must outlive
 * the last DrawThrough.
 */
#include "engine/render/passes/surface_pass.h"

#include "engine/core/clock.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/texture_object.h"

namespace engine {

namespace {

/// The bits of a variant, in the order of the shader's options.
enum Option : unsigned {
    kTextured = 1 << 0,
    kPaint = 1 << 1,
    kUnlit = 1 << 2,
    kCutout = 1 << 3,
    kAdditive = 1 << 4,
    kGlossy = 1 << 5,
    kShadowed = 1 << 6,
    kAlpha = 1 << 7,
    kOneLamp = 1 << 8,  ///< Times the number of lamps: 1, 2 or 4.
};

constexpr float kSmallestInPixels = 1.5f;
constexpr float kBackdropPixelsPerVertex = 3000;

// Works out the shader options. A depth mask writes no colour and needs the plainest shader; unlit
// materials return before gloss, shadows and lamps, see-through ones before shadows and lamps.
unsigned VariantOf(const Material& material, bool shadowed, int lamps) {
    if (material.blending == Blending::DepthMask) return kUnlit;
    unsigned variant = 0;
    if (material.texture) variant |= kTextured;
    if (material.blending == Blending::Cutout) variant |= kCutout;
    if (material.blending == Blending::Alpha) variant |= kAlpha;
    if (material.blending == Blending::Additive) variant |= kAdditive;
    if (material.shading == Shading::Unlit) return variant | kUnlit;
    if (material.shading == Shading::Paint) variant |= kPaint;
    if (material.smoothness > 0) variant |= kGlossy;
    if (material.IsSeeThrough()) return variant;
    // The lamp count must be 0, 1, 2 or 4, as each sets a single bit: 256, 512 or 1024. A count of
    // 3 would set two.
    return variant | (shadowed ? kShadowed : 0) | kOneLamp * lamps;
}

gl::DrawState StateOf(const Material& material, bool mirrored) {
    // Mirroring turns the winding round, so the other side has to be culled.
    gl::DrawState state{.cull = mirrored ? gl::Cull::Front : gl::Cull::Back,
                        .depthWrite = !material.IsSeeThrough(),
                        .colorWrite = material.blending != Blending::DepthMask,
                        .depthBias = material.decal ? -1.0f : 0.0f};
    // Comes after the choice by mirroring, which it overrides.
    if (material.twoSided) state.cull = gl::Cull::Off;
    if (material.blending == Blending::Alpha) state.blend = gl::Blend::Alpha;
    if (material.blending == Blending::Additive) state.blend = gl::Blend::Additive;
    return state;
}

/// Opaque things are sorted only into a few bands, to keep equal ones together. Going by the far side of a box puts a
/// floor after what stands on it.
float DepthBand(float farSide) { return farSide < 20 ? 0 : farSide < 120 ? 1 : 2; }

Vec4 TilingOf(const Material& material) {
    // Whole repeats are dropped in double precision, since a float would move in coarse steps
    // after a long run: a scroll of 0.1 at 36005 s is 3600.5, of which 0.5 is sent.
    const glm::dvec2 drift = glm::fract(glm::dvec2(material.scroll) * Clock::PreciseTime());
    return {material.tiling, Vec2(drift)};
}

/// An axis and an offset for which `offset - dot(toLamp, axis)` runs from 0 at the beam's rim to 1 halfway in.
Vec4 BeamOf(const Lamp& lamp) {
    // No cone: a zero axis and an offset of 1 give 1 in every direction.
    if (lamp.coneAngle <= 0) return {0, 0, 0, 1};
    // The angle spans the whole cone. At 60 degrees the rim is cos 30 = 0.866 and the core cos 15
    // = 0.966, so the value climbs from 0 to 1 over 0.1. The floor below keeps very narrow beams
    // from dividing by almost nothing.
    const float rim = std::cos(lamp.coneAngle * kDegToRad / 2);
    const float core = std::cos(lamp.coneAngle * kDegToRad / 4);
    return Vec4(lamp.direction, -rim) / std::max(core - rim, 1e-4f);
}

}  // namespace

SurfacePass::SurfacePass()
    : _shader("surface", {"TEXTURED", "PAINT", "UNLIT", "CUTOUT", "ADDITIVE", "GLOSSY", "SHADOWED", "ALPHA", "LAMPS 1",
                          "LAMPS 2", "LAMPS 4"}) {}

void SurfacePass::Queue(const View& view, const Scenery& scenery) {
    _view = &view;
    _scenery = &scenery;
    _queue.Clear();
    for (const SceneryItem& item : scenery.items) {
        // The scenery also holds things out of view that merely cast shadows.
        if (view.frustum.Touches(item.bounds)) QueueItem(item);
    }
    _queue.Sort();
}

// Queues the first sub-mesh of every item, in view or not, with and without shadows and lamps. The
// keys name no lamps, so drawing them does not read `_scenery`, which is not set here. Where two
// combinations give the same variant, the copies become instances of one draw.
void SurfacePass::QueueEveryVariant(const View& view, const Scenery& scenery, bool withLamps) {
    _view = &view;
    _queue.Clear();
    for (const SceneryItem& item : scenery.items) {
        const Material& material = item.MaterialOf(0);
        for (const bool shadowed : {false, view.HasShadows()}) {
            for (const int lamps : {0, withLamps ? view.quality.lights : 0})
                _queue.Add({.variant = VariantOf(material, shadowed, lamps), .material = &material}, item, 0);
        }
    }
    _queue.Sort();
}

void SurfacePass::DrawThrough(int renderOrder, DrawCounts& counts) {
    // Starts empty on each call, so the first draw sets its material even if another pass has
    // changed the program since. Pointing at a key is fine as the queue does not change while it
    // draws.
    const MeshQueue::Key* last = nullptr;
    const auto prepare = [&](const MeshQueue::Key& key) {
        if (!last || last->variant != key.variant || last->material != key.material || last->lamps != key.lamps)
            UseMaterial(key);
        // Applied for every draw, because mirroring can differ while the material stays the same.
        StateOf(*key.material, key.mirrored).Apply();
        last = &key;
    };
    _queue.DrawThrough(renderOrder, prepare, counts);
}

void SurfacePass::QueueItem(const SceneryItem& item) {
    const float pixel = _view->MetresPerPixel(_view->DistanceTo(item.bounds));
    const float diagonal = Length(item.bounds.Size());
    // Too small to matter: with pixels of 0.02 m and a mesh error of 1, anything under 0.03 m
    // across is skipped.
    if (diagonal < pixel * kSmallestInPixels * _view->quality.meshError) return;

    const float distance = Distance(_view->eye, item.bounds.Center());
    const bool shadowed = item.receiveShadows && _view->HasShadows() && _view->sun.frustum.Touches(item.bounds);
    // Large and made of few vertices for the pixels it covers. At 600 pixels across, 360000 / 3000
    // = 120, so a mesh with fewer than 120 vertices counts.
    const bool backdrop = diagonal > 15 && Square(diagonal / pixel) >
                                               kBackdropPixelsPerVertex * static_cast<float>(item.mesh->VertexCount());
    const MeshQueue::LampSet lamps = LampsFor(item.bounds);
    for (size_t subMesh = 0; subMesh < item.mesh->SubMeshCount(); ++subMesh) {
        const Material& material = item.MaterialOf(subMesh);
        // The variant goes by the quality's lamp count, not by how many were found, so one lamp
        // near the box can still mean a shader for four.
        const unsigned variant = VariantOf(material, shadowed, lamps[0] ? _view->quality.lights : 0);
        // See-through things sort by negative distance, which puts the farthest first: -50 comes
        // before -10. Lamps are blanked for variants that ignore them, or equal things under
        // different lamps would not share a draw; the plain comparison works because the lamp bits
        // are the highest.
        _queue.Add(
            {.renderOrder = backdrop && material.renderOrder == RenderOrder::Opaque ? kBackdrop : material.renderOrder,
             .seeThrough = material.IsSeeThrough(),
             .depth = material.IsSeeThrough() ? -distance : DepthBand(distance + diagonal / 2),
             .variant = variant,
             .material = &material,
             .lamps = variant >= kOneLamp ? lamps : MeshQueue::LampSet{},
             .subMesh = subMesh},
            item, pixel * _view->quality.meshError);
    }
}

MeshQueue::LampSet SurfacePass::LampsFor(const Bounds& bounds) const {
    // A lamp matters by how strongly it reaches the box and, since a floor is reached by many, by being near the eye.
    std::vector<std::pair<float, uint16_t>> ranked;
    for (size_t i = 0; i < _scenery->lamps.size(); ++i) {
        const Lamp& lamp = _scenery->lamps[i];
        // 1 at the lamp or with the lamp inside the box, 0 at its range: 4 m away with a range of
        // 10 gives 0.6.
        const float reach = 1 - Distance(lamp.position, bounds.ClosestPoint(lamp.position)) / lamp.range;
        const float prominence = Length(lamp.color) * lamp.range / (lamp.range + Distance(lamp.position, _view->eye));
        // Stored counting from 1, since 0 marks an empty place.
        if (reach > 0) ranked.emplace_back(reach * prominence, i + 1);
    }
    std::ranges::sort(ranked, std::greater());
    MeshQueue::LampSet lamps{};
    // The quality may ask for no more lamps than a LampSet holds, which is four.
    for (size_t i = 0; i < std::min<size_t>(ranked.size(), _view->quality.lights); ++i) lamps[i] = ranked[i].second;
    return lamps;
}

void SurfacePass::UseMaterial(const MeshQueue::Key& key) {
    const Material& material = *key.material;
    gl::Program& program = _shader.Use(key.variant);
    // The uniforms are set just for the options that this variant was built with.
    if (key.variant & kGlossy) program.Set("uSmoothness", material.smoothness);
    if (key.variant & kTextured) {
        gl::TextureObject::Bind(*material.texture, _view->quality.blendMipmaps);
        program.Set("uTiling", TilingOf(material));
    }
    if (key.lamps[0]) SendLamps(program, key.lamps);
}

void SurfacePass::SendLamps(gl::Program& program, const MeshQueue::LampSet& lamps) const {
    std::array<Vec4, 3 * std::tuple_size_v<MeshQueue::LampSet>> values{};
    // The set is filled from the front, so the first 0 ends it.
    for (size_t i = 0; i < lamps.size() && lamps[i]; ++i) {
        const Lamp& lamp = _scenery->lamps[lamps[i] - 1];
        // Given relative to the eye, with the inverse square of the range: 10 m gives 0.01.
        values[3 * i] = {lamp.position - _view->eye, 1 / Square(lamp.range)};
        values[3 * i + 1] = {lamp.color, 0};
        values[3 * i + 2] = BeamOf(lamp);
    }
    // Sends three vectors for each lamp of the variant; places without a lamp stay zero and so
    // have a black colour.
    program.Set("uLamps", std::span(values).first(3 * _view->quality.lights));
}

}  // namespace engine
