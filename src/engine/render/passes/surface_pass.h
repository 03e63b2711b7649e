#pragma once

#include "engine/render/gl/shader.h"
#include "engine/render/passes/mesh_queue.h"

namespace engine {

/// Draws the meshes in view: opaque ones from near to far, so that hidden pixels are never shaded, and see-through ones
/// from far to near.
class SurfacePass {
public:
    /// The render order given to floors and walls: many pixels in few triangles. A software rasteriser sets triangles
    /// up on this thread and fills them on the others, so sending these first keeps both busy at once. That gains more
    /// than the pixels cost that are covered again later.
    static constexpr int kBackdrop = RenderOrder::Opaque - 1;

    SurfacePass();

    /// Both must live until the last DrawThrough.
    void Queue(const View& view, const Scenery& scenery);
    /// In place of Queue: each item in and out of the shadows' reach and, if there are any, of the lamps'.
    void QueueEveryVariant(const View& view, const Scenery& scenery, bool withLamps);
    /// Draws on, up to and including that render order.
    void DrawThrough(int renderOrder, DrawCounts& counts);

private:
    void QueueItem(const SceneryItem& item);
    MeshQueue::LampSet LampsFor(const Bounds& bounds) const;
    void UseMaterial(const MeshQueue::Key& key);
    void SendLamps(gl::Program& program, const MeshQueue::LampSet& lamps) const;

    gl::Shader _shader;
    MeshQueue _queue;
    const View* _view = nullptr;
    const Scenery* _scenery = nullptr;
};

}  // namespace engine
