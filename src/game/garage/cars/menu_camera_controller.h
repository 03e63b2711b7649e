#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Lets a finger that is not on a control swing the view round the car, once the camera's first sway is over.
class MenuCameraController final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> HorizontalRotation;
    engine::Ref<engine::SceneObject> LookAtTarget;
    float CameraRotateSensitivity = 1;
    float angle = 3;  ///< Degrees in each frame in which the finger moves sideways, however far.

private:
    void OnEnable() override;
    void OnFrame() override;

    bool _isInteractive = false;
    bool _isDragging = false;
};

}  // namespace game
