/*
 * Works out how a surface maps rectangles, and how groups and masks change it for what lies under
 * them.
 */
#include "engine/ui/element.h"

namespace engine::ui {

Rect Surface::Map(const Rect& local) const {
    // A rectangle turned inside out collapses instead of flipping: x from 10 to 4 becomes 10 to
    // 10.
    const Bounds mapped = Bounds{{local.min, 0}, {glm::max(local.min, local.max), 0}}.Transformed(matrix);
    return {mapped.min, mapped.max};
}

void Group::Affect(Surface& surface) const {
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. A group cannot turn taking the pointer
    // back on beneath one that turned it off.
    surface.tint.a *= Clamp01(alpha);
    surface.takesPointer &= takesPointer;
}

void Mask::Affect(Surface& surface) const {
    const Rect area = surface.Map(Area().LocalRect());
    // Nested masks leave only what they have in common.
    surface.clip = surface.clip ? surface.clip->Intersection(area) : area;
}

}  // namespace engine::ui
