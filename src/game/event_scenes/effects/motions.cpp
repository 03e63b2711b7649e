/*
 * Small per-frame movements that work on their own object or on ones set from outside. Those that
 * follow the camera run in the late frame, after the ordinary frame step.
 */
#include "game/event_scenes/effects/motions.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace game {

using namespace engine;

// A speed of 1 turns it by about 0.57 degrees a frame.
void RotateObjectSimpleZ::OnFrame() { Object().RotateAround(Object().Position(), kForward, -speed / 100 * kRadToDeg); }

void EndlessIndependentRotation::OnFrame() { Object().Rotate(_rotationSpeed * Clock::Delta()); }

void TransformMover::OnFrame() {
    // At 2.5 s with a timeToMove of 1 the progress is 0.5. At the end it jumps back to the start;
    // a time of 0 holds it there and avoids the division.
    const float progress = timeToMove > 0 ? Repeat(Clock::Time() / timeToMove, 1) : 0;
    objectToMove->SetPosition(Lerp(from->Position(), to->Position(), progress));
}

void Pulsing::OnStart() {
    // Four half-second legs, out and back twice, end at the original scale.
    const Tween pulse = Tween::Scale(Object(), _targetScale, 0.5f).SetLoops(4, LoopMode::Yoyo);
    const Tween rest = Tween::DelayedCall(this, _delay, [] {});
    Tween::Sequence(this, _delayOnStart ? std::vector{rest, pulse} : std::vector{pulse, rest})
        .SetLoops(Tween::kForever);
}

void Missiles::FaceCamera::OnLateFrame() {
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void Missiles::FaceCameraFrezeRotation::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 target = _target->Position();
    const float height = Object().Position().y < target.y ? _defaultY : target.y + _offset;
    Object().SetPose(WithY(target, height), camera->Object().Rotation());
}

void ToggleObjects::ToggleObjects::Toggle() {
    // An object under a hidden parent counts as hidden, so it is switched on.
    for (const Ref<SceneObject>& object : objects) object->SetActive(!object->IsActiveInHierarchy());
}

}  // namespace game
