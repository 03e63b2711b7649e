#pragma once

#include "engine/render/gl/shader.h"
#include "engine/render/gl/triangle_stream.h"
#include "engine/render/overlay.h"
#include "engine/render/passes/view.h"

namespace engine {

/// Draws flat lists, in the world and on the screen.
class OverlayPass {
public:
    void DrawPanels(const View& view, std::vector<Overlay::Panel>& panels);
    void DrawOnScreen(const DrawList& list, IVec2 size);

private:
    gl::Program& UseStyle(const OverlayStyle& style, const Mat4& toClip, bool clipInShader);

    gl::Shader _shader{"overlay", {"TEXTURED", "FIELD", "CLIPPED"}};
    gl::TriangleStream _stream{2, 2, 4};
};

}  // namespace engine
