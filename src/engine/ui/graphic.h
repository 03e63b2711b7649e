#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

class Brush;

/// Something that is drawn in its object's box, over the objects before it and under its children.
class Graphic : public Element {
public:
    Color color = kWhite;
    Color shade = kWhite;  ///< Multiplies the colour ever more toward the bottom edge.
    /// Keeps fingers from what lies behind. An object with a pointer or drag handler does so in any case.
    bool blocksPointer = false;

    virtual void Draw(Brush& brush) const = 0;
    /// For a box that fits its content.
    virtual float PreferredLength(Axis axis) const = 0;

private:
    void OnCreate() override { Area(); }
};

}  // namespace engine::ui
