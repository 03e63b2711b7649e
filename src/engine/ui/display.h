#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace engine {
struct Overlay;
}

namespace engine::ui {

/// An active object on a canvas, with all that it inherits.
struct Placed {
    Box* box;
    const Canvas* canvas;  ///< The outermost.
    Surface surface;

    SceneObject& Object() const { return box->Object(); }
    /// Whether a finger on its box stops there.
    bool TakesPointer() const;
    /// Whether that pixel lies in its box and inside its masks.
    bool Covers(Vec2 pixel) const;
    /// The upright rectangle of the screen that it shows in; empty when it is clipped away or out of sight.
    Rect VisiblePixels() const;
};

/// What the canvases show. Nothing is kept between calls, so a frame that asks nothing costs nothing.
class Display {
public:
    /// From back to front, the canvases in the world first. Good until the scene changes.
    static std::vector<Placed> Survey();
    /// The objects that take a finger at that pixel, the foremost first.
    static std::vector<Ref<SceneObject>> HitTest(Vec2 pixel);
    static void Draw(Overlay& overlay);
};

}  // namespace engine::ui
