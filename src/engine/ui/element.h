#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/ui/box.h"

namespace engine::ui {

/// What an object on a canvas inherits from those above it.
struct Surface {
    Mat4 matrix{1};            ///< From the object's space to screen pixels, or to the space of its world canvas.
    std::optional<Rect> clip;  ///< In the space that the matrix leads to.
    Color tint = kWhite;
    int sortingOrder = 0;
    bool takesPointer = true;
    bool forDrawing = false;  ///< Otherwise for a hit test, which a button's squeeze must not disturb.

    Vec2 Map(Vec2 local) const { return Vec2{matrix * Vec4{local, 0, 1}}; }
    /// The smallest upright rectangle round the mapped one.
    Rect Map(const Rect& local) const;
};

/// A component that belongs on a canvas. Its object gets a Box if it has none.
class Element : public Component {
public:
    Box& Area() const { return Box::Of(Object()); }

    /// Changes what its own object and everything under it is shown on.
    virtual void Affect(Surface& /*surface*/) const {}
};

/// Fades everything on and under its object, or lets fingers through it.
class Group final : public Element {
public:
    float alpha = 1;
    bool takesPointer = true;

private:
    void Affect(Surface& surface) const override;
};

/// Nothing on or under its object shows, or takes a finger, outside its box.
class Mask final : public Element {
    void Affect(Surface& surface) const override;
};

}  // namespace engine::ui
