/*
 * Turns the camera's pivot about the target in fixed steps, following the first touch only.
 */
#include "game/garage/cars/menu_camera_controller.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/game_shell/helpers/simple_camera_shake.h"

namespace game {

using namespace engine;

void MenuCameraController::OnEnable() {
    Listen(SimpleCameraShake::OnStartRotateComplete, [this] { _isInteractive = true; });
}

void MenuCameraController::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch& finger = Input::Touches().front();
    // Decided once, when the finger lands: a drag begun on a control never turns the view, even
    // after it slides off.
    if (finger.phase == TouchPhase::Began) _isDragging = !ui::EventSystem::IsOverScreen(finger.position);
    const float sideways = finger.delta.x * CameraRotateSensitivity;
    if (!_isInteractive || !_isDragging || sideways == 0) return;
    HorizontalRotation->RotateAround(LookAtTarget->Position(), kUp, Sign(sideways) * angle);
}

}  // namespace game
