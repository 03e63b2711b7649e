/*
 * Draws lists of styled triangles with blending, either on panels standing in the world or
 * straight onto the screen. Both paths send a whole list to the stream, then go through its
 * batches, where UseStyle picks the shader variant and sets its uniforms before the draw. They
 * differ in clipping: panels clip in the shader, the screen by scissor.
 */
#include "engine/render/passes/overlay_pass.h"

#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/texture_object.h"

namespace engine {

namespace {

// The bits follow the order of the option names given to `_shader`.
enum Option : unsigned { kTextured = 1, kField = 2, kClipped = 4 };

void Scissor(const Rect& clip, IVec2 size) {
    const IVec2 low = glm::round(glm::clamp(clip.min, Vec2(0), Vec2(size)));
    // Clamping from `low` keeps the size from going negative, which glScissor rejects. A clip from
    // 900 to 950 on a screen 800 wide becomes empty at 800.
    const IVec2 high = glm::round(glm::clamp(clip.max, Vec2(low), Vec2(size)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

void OverlayPass::DrawPanels(const View& view, std::vector<Overlay::Panel>& panels) {
    // Farthest first, since blending needs what lies behind to be there already; panels at equal
    // distance keep their order.
    std::ranges::stable_sort(panels, std::greater(),
                             [&](const Overlay::Panel& panel) { return Distance(view.eye, Vec3(panel.toWorld[3])); });
    for (const Overlay::Panel& panel : panels) {
        gl::DrawState{.blend = gl::Blend::Alpha, .depthTest = panel.depthTest, .depthBias = -2}.Apply();
        _stream.Send(panel.list.Vertices(), panel.list.Indices());
        for (const DrawList::Batch& batch : panel.list.Batches()) {
            const std::optional<Rect>& clip = batch.style.clip;
            gl::Program& program = UseStyle(batch.style, view.viewProjection * panel.toWorld, clip.has_value());
            if (clip) program.Set("uClip", Vec4(clip->min, clip->max));
            _stream.Draw(batch.firstIndex, batch.indexCount);
        }
    }
}

void OverlayPass::DrawOnScreen(const DrawList& list, IVec2 size) {
    // Takes pixels to clip space: with a width of 800, x = 600 becomes 600 * 2 / 800 - 1 = 0.5.
    const Mat4 toClip = Compose({-1, -1, 0}, kNoRotation, {2.0f / Vec2(size), 1});
    gl::DrawState{.blend = gl::Blend::Alpha, .depthTest = false}.Apply();
    _stream.Send(list.Vertices(), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        UseStyle(batch.style, toClip, false);
        if (batch.style.clip) Scissor(*batch.style.clip, size);
        _stream.Draw(batch.firstIndex, batch.indexCount);
        // Left on, the scissor would also cut the next batch without a clip, and later clears.
        glDisable(GL_SCISSOR_TEST);
    }
}

gl::Program& OverlayPass::UseStyle(const OverlayStyle& style, const Mat4& toClip, bool clipInShader) {
    const bool field = style.texture && style.distanceField;
    gl::Program& program =
        _shader.Use((style.texture ? kTextured : 0) | (field ? kField : 0) | (clipInShader ? kClipped : 0));
    program.Set("uToClip", toClip);
    if (style.texture) gl::TextureObject::Bind(*style.texture);
    if (field) {
        // A dilation of 0.1 moves the edge from 0.5 to 0.4, which fattens the shape; the outline
        // reaches further down by its width.
        const float edge = 0.5f - style.dilate;
        program.Set("uField", Vec4(edge, edge - style.outlineWidth, 0, 0));
        program.Set("uOutlineColor", style.outlineColor.Rgba());
    }
    return program;
}

}  // namespace engine
