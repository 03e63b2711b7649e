#pragma once

#include <cstddef>
#include <optional>

#include "engine/render/bitmap.h"

namespace engine {

/// What the last drawn frame took, shadows included.
struct DrawCounts {
    size_t draws = 0;
    size_t triangles = 0;
};

/// Draws the main camera's view and the overlay, into the window or, without one, off screen. It only reads what the
/// frame has left, so a game goes the same way whether or not it is drawn.
class Renderer {
public:
    /// Visibility, particles and trails, which go on in every frame. It does not touch the graphics device.
    static void Install();
    /// From now on every frame is drawn as well.
    static void DrawEveryFrame();

    /// True until a new scene has been drawn once. That frame also makes ready what is not in view yet.
    static bool IsRehearsing();
    /// Whether every frame is drawn, and that without a graphics card.
    static bool DrawsInSoftware();
    /// What the graphics card has, in MiB, when the game draws and the driver tells.
    static std::optional<int> GraphicsMemoryMegabytes();
    /// Draws now, and shows the result or waits until it is finished.
    static void Draw();
    /// Draws now and returns the pixels.
    static Bitmap Capture();
    static DrawCounts LastCounts();
};

}  // namespace engine
