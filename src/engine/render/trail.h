#pragma once

#include <deque>

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace engine {

/// A ribbon that its object leaves behind as it moves.
class Trail : public Listed<Trail> {
public:
    struct Point {
        Vec3 position;
        Vec3 up;
        float birth;
    };

    // Set by the template.
    float lifetime = 5;  ///< Seconds that a piece stays; it fades toward the end.
    float width = 0.25f;
    float pointSpacing = 0.5f;  ///< Metres.
    Color color{0.03f, 0.03f, 0.03f, 0.6f};
    bool flat = true;  ///< Lies square to the object's up axis, as a skid mark; otherwise it faces the camera.
    bool glows = false;
    bool emitting = true;

    void Clear() { _points.clear(); }
    /// Oldest first.
    const std::deque<Point>& Points() const { return _points; }

    /// Lets each trail follow its object. The frame loop calls it.
    static void UpdateAll();

private:
    void OnDisable() override;
    void Follow();

    std::deque<Point> _points;
};

}  // namespace engine
