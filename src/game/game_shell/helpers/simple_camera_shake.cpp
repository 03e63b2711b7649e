/*
 * Chains swings: each tween's completion starts the next while the component is enabled. Disabling
 * uses the same TurnTo to go back to the default rotation.
 */
#include "game/game_shell/helpers/simple_camera_shake.h"

#include "engine/core/random.h"

namespace game {

using namespace engine;

void SimpleCameraShake::OnDisable() {
    if (m_cameraTransform) TurnTo(m_defaultRotation, m_animationTime);
}

void SimpleCameraShake::Swing() {
    Vec2 point = Random::InsideUnitCircle();
    // A point on the same side as the last is mirrored, so the camera swings across.
    if (glm::dot(point, m_currentPointOnCircle) > 0) point = -point;
    m_currentPointOnCircle = Vec2{Normalized(Vec3{point, 0}) * m_maxShakeAngle + m_targetRotation};
    TurnTo(Euler(Vec3{m_currentPointOnCircle, 0}), Random::Range(m_shakeTimings.x, m_shakeTimings.y))
        .SetEase(Ease::InOutSine);
}

Tween SimpleCameraShake::TurnTo(Quat rotation, float seconds) {
    m_rotateTween.Kill();
    return m_rotateTween = Tween::RotateLocal(*m_cameraTransform, rotation, seconds).OnComplete([self = Ref{this}] {
        // The return to rest also ends here, and must not start a new swing.
        if (self && self->IsActiveAndEnabled()) self->Swing();
        OnStartRotateComplete.Raise();
    });
}

}  // namespace game
