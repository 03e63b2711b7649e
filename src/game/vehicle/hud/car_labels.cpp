/*
 * Drives the texts that float over cars or stand in the level: names, tags that face the camera,
 * damage numbers and fading hints. Damage numbers are reused and announce their end through an
 * event, while a hint destroys its text for good.
 */
#include "game/vehicle/hud/car_labels.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"

namespace game {

using namespace engine;

void Nickname::SetName(std::string name) {
    _name = std::move(name);
    if (label) label->SetText(_name);
}

// Makes the x scale positive, since a negative one would show the name mirrored.
void Nickname::OnEnable() {
    const Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({std::abs(scale.x), scale.y, scale.z});
}

void CarTag::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float distance = Distance(camera->Object().Position(), Object().Position());
    Object().SetRotation(camera->Object().Rotation());
    // At 28 metres with the default values the scale is 2^0.7, about 1.62, so the tag looks a
    // little smaller than at 14.
    Object().SetLocalScale(Vec3{std::pow(distance / trueSizeAt, growth)});
}

void DamageText::SetText(std::string text) { label->SetText(std::move(text)); }

void DamageText::AlignPosition() {
    constexpr float kScale = 0.5f, kDuration = 2, kEndHeight = 50;
    Object().SetLocalScale(Vec3{kScale});
    ui::Box::Of(Object()).SetSize({100, 100});
    const auto pose = [this](float progress) {
        Object().SetLocalPosition(WithY(_startPos, Lerp(_startPos.y, kEndHeight, progress)));
        label->color = Lerp(Color{1, 0, 0, 1}, kClear, progress);
    };
    pose(0);
    // A rise still running from an earlier use would otherwise switch the number off in the middle
    // of the new one.
    _rise.Kill();
    _rise = Tween::Value(this, 0.f, 1.f, kDuration, pose).OnComplete([this] {
        Object().SetActive(false);
        OnTextDisable.Raise(*this);
    });
}

// Further triggers during the fade are ignored, so they cannot start it again.
void DisappearingText::DisappearOn(DisappearAction action) {
    if (action == Action && Text && !_disappearCoroutine.IsRunning()) _disappearCoroutine = StartRoutine(Disappear());
}

// With 0.75 of 3 seconds left the alpha is 0.25. A time of zero skips the loop and its division,
// and destroys the text at once.
Routine DisappearingText::Disappear() {
    for (float timer = DisappearTime; timer > 0;) {
        timer -= Clock::Delta();
        Text->color.a = Clamp01(timer / DisappearTime);
        co_await NextFrame();
    }
    Destroy(Text->Object());
}

}  // namespace game
