#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

/// One finger, or the mouse while its button is held. Positions are screen pixels.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    Ref<SceneObject> hit;  ///< The foremost object under it when it came down.
};

/// For a component that wants presses. A press goes to the nearest object, at or above the one that was hit, that has
/// an enabled handler, and there to all of them. The object's box takes fingers even when nothing is drawn in it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer&) {}
    /// The finger was lifted, or a drag took it away.
    virtual void OnPointerUp(const Pointer&) {}
    /// The finger was lifted on the object that it came down on.
    virtual void OnPointerClick(const Pointer&) {}
    /// A finger came down on the object or slid onto it.
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

/// For a component that wants drags. It is found in the same way.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A finger came down, and may or may not go on to drag.
    virtual void OnDragPossible(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// Notches of the mouse wheel, positive away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace engine::ui
