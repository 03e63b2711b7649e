#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Hands fingers and the mouse to the objects on the canvases. Without an enabled one, screens take no input.
class EventSystem final : public Component {
public:
    /// Empty when there is none.
    static Ref<EventSystem> Current() { return _current; }
    /// Makes an object "EventSystem" in the active scene, unless there is one already.
    static EventSystem& EnsureExists();

    /// The objects that take a finger at that pixel, the foremost first.
    static std::vector<Ref<SceneObject>> HitTest(Vec2 pixel);
    static bool IsOverScreen(Vec2 pixel) { return !HitTest(pixel).empty(); }
    /// The object whose handlers would get a press that lands on `hit`.
    static Ref<SceneObject> PressTarget(Ref<SceneObject> hit);

    /// What was pressed last, and has the keyboard if it wants it.
    Ref<SceneObject> selected;

    /// Lets go of whatever the fingers hold, without a click.
    void CancelPresses();
    /// Once a frame.
    void Dispatch();

private:
    struct Press {
        Pointer pointer;
        Ref<SceneObject> pressed;
        Ref<SceneObject> hovered;
        Ref<SceneObject> draggable;
        bool dragging = false;
    };

    void OnCreate() override;
    void OnDisable() override { CancelPresses(); }

    void Begin(int id, Vec2 position);
    static void Move(Press& press, Vec2 position);
    static void Hover(Press& press, Ref<SceneObject> target);
    static void End(Press& press, bool mayClick);

    static inline Ref<EventSystem> _current;
    std::vector<std::shared_ptr<Press>> _presses;
};

}  // namespace engine::ui
