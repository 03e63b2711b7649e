#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

/// Sways a camera slowly from side to side, as if it were held by hand.
class SimpleCameraShake : public engine::Component {
public:
    /// After each swing, and after the return to rest.
    static inline engine::Event<> OnStartRotateComplete;

    // Set by the template.
    engine::Ref<engine::SceneObject> m_cameraTransform;
    float m_animationTime = 0.35f;  ///< Seconds of the return to rest.
    engine::Vec3 m_targetRotation;  ///< Degrees: the middle of the sway.
    engine::Vec3 m_maxShakeAngle{1, 1, 0};
    engine::Vec2 m_shakeTimings{1, 1.5f};  ///< The shortest and the longest swing, in seconds.

private:
    void OnCreate() override { m_defaultRotation = m_cameraTransform->LocalRotation(); }
    void OnEnable() override { Swing(); }
    void OnDisable() override;
    void Swing();
    engine::Tween TurnTo(engine::Quat rotation, float seconds);

    engine::Quat m_defaultRotation;
    engine::Vec2 m_currentPointOnCircle;
    engine::Tween m_rotateTween;
};

}  // namespace game
