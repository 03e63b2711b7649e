#pragma once

#include <optional>

#include "engine/render/gl/shader.h"
#include "engine/render/passes/mesh_queue.h"

namespace engine {

/// Draws the depth of what the sun sees, and leaves it bound for the surfaces to look up.
class ShadowPass {
public:
    void Draw(const View& view, const Scenery& scenery, DrawCounts& counts);

private:
    struct ShadowMap {
        explicit ShadowMap(int size);

        int size;
        gl::TextureName depth;
        gl::Framebuffer framebuffer;
    };

    void Queue(const View& view, const Scenery& scenery);

    gl::Shader _shader{"shadow"};
    MeshQueue _queue;
    std::optional<ShadowMap> _map;
};

}  // namespace engine
