#pragma once

#include "engine/core/bounds.h"

namespace engine {

/// The size of what the player sees, in pixels; y counts up from the bottom. It is known with or without a window.
class Screen {
public:
    /// Never under one pixel.
    static IVec2 Size() { return _size; }
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static float Aspect() { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

    static void SetSize(IVec2 size) { _size = glm::max(size, IVec2{1}); }

private:
    static inline IVec2 _size{1280, 720};
};

}  // namespace engine
