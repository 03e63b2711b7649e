/*
 * Builds the frame's list of meshes and lamps from loose renderers, static batches and terrain.
 * Meshes go through Offer, which keeps what the view sees and also what may throw a shadow into
 * it, so a pass that draws the list has to test against its own frustum again. The items borrow
 * meshes and materials from their owners. The list has to be complete before anyone keeps pointers
 * to its items, as adding more can move them.
 */
#include "engine/render/passes/scenery.h"

#include "engine/render/light.h"
#include "engine/render/passes/static_batches.h"
#include "engine/render/terrain.h"

namespace engine {

namespace {

void Offer(const View& view, const SceneryItem& item, float drawDistance, Scenery& scenery) {
    // A draw distance of 0 or less means no limit.
    if (drawDistance > 0 && view.DistanceTo(item.bounds) > drawDistance) return;
    // A caster out of view still counts while the sun's frustum touches it, as its shadow may fall
    // in view.
    const bool mayShade = item.castShadows && view.HasShadows() && view.sun.frustum.Touches(item.bounds);
    if (mayShade || view.frustum.Touches(item.bounds)) scenery.items.push_back(item);
}

void GatherRenderers(const View& view, LayerMask layers, Scenery& scenery) {
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        // Renderers that Takes accepts come in through GatherBatches; without this test they would
        // be drawn twice.
        if (!renderer->mesh || !layers.Has(renderer->Object().Layer()) || StaticBatches::Takes(*renderer)) continue;
        Offer(view,
              {renderer->mesh.get(), renderer->materials, renderer->Object().WorldMatrix(), renderer->WorldBounds(),
               renderer->overrides, renderer->castShadows, renderer->receiveShadows, renderer->simplifyWhenFar},
              renderer->drawDistance, scenery);
    }
}

void GatherBatches(const View& view, LayerMask layers, StaticBatches& batches, Scenery& scenery) {
    for (const StaticBatches::Batch& batch : batches.Current()) {
        if (!layers.Has(batch.layer)) continue;
        // The vertices of a batch were put in world space when it was merged, so its local bounds
        // serve as world bounds.
        Offer(view,
              {.mesh = batch.mesh.get(),
               .materials = {&batch.material, 1},
               .bounds = batch.mesh->LocalBounds(),
               .castShadows = batch.castShadows,
               .receiveShadows = batch.receiveShadows},
              batch.drawDistance, scenery);
    }
}

/// The coarsest mesh that is true to the heights, and whose cells stay small enough to show the layers' colours.
const Mesh& MeshFor(const View& view, const Terrain::Chunk& chunk, float cell, float distance) {
    // The error that may be seen grows with the distance, as a pixel then covers more metres.
    const float allowed = view.MetresPerPixel(distance) * view.quality.meshError * 2;
    size_t level = 0;
    // Level n has cells of `cell` times 2^n. With cells of 1 m and 0.2 m allowed, the limit is 2.4
    // m: level 1 with 2 m passes, level 2 with 4 m does not. The search ends at the first level
    // that fails.
    while (level + 1 < chunk.meshes.size() && chunk.errors[level + 1] <= allowed &&
           cell * static_cast<float>(2 << level) <= allowed * 12) {
        ++level;
    }
    return *chunk.meshes[level];
}

void GatherTerrain(const View& view, Terrain& terrain, Scenery& scenery) {
    const Mat4& toWorld = terrain.Object().WorldMatrix();
    for (const Terrain::Chunk& chunk : terrain.Chunks()) {
        // Taken from the finest mesh, so the bounds do not depend on the level chosen from them.
        const Bounds bounds = chunk.meshes[0]->LocalBounds().Transformed(toWorld);
        const float distance = view.DistanceTo(bounds);
        // A row of samples has one cell fewer than samples: 257 over 256 m makes cells of 1 m.
        const float cell = terrain.data->Width() / static_cast<float>(terrain.data->Resolution() - 1);
        Offer(view,
              {.mesh = &MeshFor(view, chunk, cell, distance),
               .materials = {distance < terrain.baseMapDistance ? &terrain.material : &terrain.BaseMaterial(), 1},
               .toWorld = toWorld,
               .bounds = bounds,
               .castShadows = false},
              0, scenery);
    }
}

void GatherLamps(const View& view, Scenery& scenery) {
    for (const Light* light : Light::All()) {
        const Vec3 position = light->Object().Position();
        // Also keeps a range of 0 out of the divisions by range made when lamps are ranked and
        // sent.
        if (light->intensity <= 0 || light->range <= 0) continue;
        if (!view.frustum.Touches(Bounds::Around(position, Vec3(2 * light->range)))) continue;
        scenery.lamps.push_back({position, light->Object().Forward(), light->color.Rgb() * light->intensity,
                                 light->range, light->coneAngle});
    }
}

}  // namespace

const Material& SceneryItem::MaterialOf(size_t subMesh) const {
    static const Material missing{.shading = Shading::Unlit, .color = {1, 0, 1, 1}};
    // Sub-meshes past the last slot share it: with two materials, sub-mesh 5 takes slot 1. An
    // empty list or a null slot gives the fallback, which is static so that references to it stay
    // valid.
    const Material* material = materials.empty() ? nullptr : materials[std::min(subMesh, materials.size() - 1)].get();
    return material ? *material : missing;
}

void GatherScenery(const View& view, LayerMask layers, StaticBatches& batches, Scenery& scenery) {
    scenery.items.clear();
    scenery.lamps.clear();
    GatherRenderers(view, layers, scenery);
    GatherBatches(view, layers, batches, scenery);
    for (Terrain* terrain : Terrain::All()) {
        if (layers.Has(terrain->Object().Layer())) GatherTerrain(view, *terrain, scenery);
    }
    GatherLamps(view, scenery);
}

}  // namespace engine
