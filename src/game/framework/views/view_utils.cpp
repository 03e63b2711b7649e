/*
 * Helpers for views: how the screen's shape sits in a range, how long a clip runs, the fading of a
 * group, and the world corners of what a camera sees. Both corners come from one half-extent,
 * taken from or added to the camera's position.
 */
#include "game/framework/views/view_utils.h"

#include "engine/core/log.h"
#include "game/framework/core/do_smooth_instruction.h"

namespace game {

using namespace engine;

namespace {

// orthographicSize is half the view's height, so an aspect of 1.5 and a size of 4 give {6, 4, 0}:
// a view 12 wide and 8 high. The zero leaves the corners at the camera's own depth.
Vec3 HalfView(const Camera& camera) { return Vec3{camera.Aspect(), 1, 0} * camera.orthographicSize; }

}  // namespace

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
    const auto [low, high] = std::minmax(min_aspect, max_aspect);
    return Camera::Main() ? InverseLerp(low, high, Camera::Main()->Aspect()) : 0;
}

float Utils::GetClipLength(const ui::Animator& animator, std::string_view clipName) {
    const std::optional<float> length = animator.ClipLength(clipName);
    if (!length) Log::Error("Animator [{}] have no clip with name: {}", animator.Object().Name(), clipName);
    return length.value_or(0);
}

Routine Utils::FadeAction(Ref<ui::Group> group, float target, float duration, std::function<void()> callback,
                          bool toggle_object) {
    target = Clamp01(target);
    // A target between the two thresholds, such as 0.5, leaves the object's active state alone.
    if (toggle_object && target > 0.99f) group->Object().SetActive(true);
    const auto show = [group](float alpha) { group->alpha = alpha; };
    // Starting from the current alpha lets a fade that begins halfway carry on without a jump.
    co_await DoSmoothInstruction{group->alpha, target, duration, show}.SetUnscaleTime(true).Run();
    if (toggle_object && target < 0.01f) group->Object().SetActive(false);
    if (callback) callback();
}

Vec3 GetScreen::MinWorld(const Camera& camera) { return camera.Object().Position() - HalfView(camera); }

Vec3 GetScreen::MaxWorld(const Camera& camera) { return camera.Object().Position() + HalfView(camera); }

}  // namespace game
