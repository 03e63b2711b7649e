#pragma once

#include <functional>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/animator.h"
#include "engine/ui/element.h"

namespace game {

namespace Utils {

/// Where the main camera's aspect lies between the two, 0..1; 0 without a camera.
float GetAspectDelta(float min_aspect, float max_aspect);

/// 0, with an error, when the animator has no such clip.
float GetClipLength(const engine::ui::Animator& animator, std::string_view clipName);

/// Fades a group in real time. With `toggle_object` its object is switched on before it shows fully, and off once it
/// has vanished.
engine::Routine FadeAction(engine::Ref<engine::ui::Group> group, float target, float duration,
                           std::function<void()> callback = {}, bool toggle_object = false);

}  // namespace Utils

/// The view of the main camera. The edges and sizes are those of an orthographic one, in the world.
class GetScreen {
public:
    static engine::Ref<engine::Camera> FindCamera() { return engine::Camera::Main(); }

    static engine::Vec3 ScreenToWorldPoint(engine::Vec3 point) { return FindCamera()->ScreenToWorld(point); }
    static engine::Vec2 WorldToScreenPoint(engine::Vec3 point) { return FindCamera()->WorldToScreen(point); }

    static engine::Vec3 MinWorld(const engine::Camera& camera);
    static engine::Vec3 MaxWorld(const engine::Camera& camera);
    static float left() { return MinWorld(*FindCamera()).x; }
    static float right() { return MaxWorld(*FindCamera()).x; }
    static float bottom() { return MinWorld(*FindCamera()).y; }
    static float top() { return MaxWorld(*FindCamera()).y; }
    static float width() { return right() - left(); }
    static float height() { return top() - bottom(); }
};

}  // namespace game
