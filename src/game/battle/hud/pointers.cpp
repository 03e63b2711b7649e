/*
 * Points an arrow at the latest gift while it is off screen, and scales a marker by its distance
 * from the main camera.
 */
#include "game/battle/hud/pointers.h"

#include "engine/core/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/battle/pickups/gift.h"

namespace game {

using namespace engine;

void UIArrowHelper::OnCreate() {
    // Also while the HUD is hidden: a gift that appears then must not be missed.
    GiftSpawner::OnAppear.Add(this, &UIArrowHelper::GiftSpawner_OnAppear);
}

void UIArrowHelper::GiftSpawner_OnAppear(RigidBody& gift, SceneObject&) { _target = gift.Object(); }

void UIArrowHelper::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!_target || !camera) return;
    const Vec3 onScreen = camera->WorldToScreen(_target->Position());
    // A point behind the camera can still project into the screen's rectangle, so its depth must
    // be positive too.
    const bool isSeen = onScreen.z > 0 && Rect{{}, Screen::Size()}.Contains(onScreen);
    _arrowRect->SetActive(!isSeen);
    if (isSeen) return;
    const Vec3 toward = camera->Object().PointToLocal(_target->Position());
    // A gift to the right gives atan2(1, 0), 90 degrees, and a turn of 0; one straight above gives
    // 0 and a turn of 90.
    Object().SetLocalEulerAngles({0, 0, 90 - std::atan2(toward.x, toward.y) * kRadToDeg});
}

void UIAngularSize::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    const float distance = camera ? Distance(camera->Object().Position(), Object().Position()) : 0;
    // Without a camera the distance counts as 0, so the marker keeps its size.
    if (distance < _minDistance) return;
    const float size = Lerp(_minSize, _maxSize, distance / _maxDistance);
    _canvas->SetSize(Vec2{size});
    // Raising the centre by half the size holds the lower edge still: size 11 puts it at 5.5 +
    // 3.54 = 9.04.
    _canvas->Object().SetLocalPosition({0, size / 2 + _startY, 0});
}

}  // namespace game
