#pragma once

#include "engine/render/gl/shader.h"
#include "engine/render/gl/triangle_stream.h"
#include "engine/render/passes/view.h"
#include "engine/render/texture.h"

namespace engine {

/// Fills what the opaque things have left of the upper half of the world.
class SkyPass {
public:
    SkyPass();
    void Draw(const View& view);

private:
    gl::Shader _shader{"sky", {"CLOUDS", "STARS"}};
    gl::TriangleStream _dome{3};
    Texture _clouds;
};

}  // namespace engine
