/*
 * Turns a heading error and a wished speed into the pedals and steering in `_controls`, which the
 * car is given as its control in `OnStart`. Derived drivers set these in a forward step and end it
 * with `CheckStuck`, which may raise `_reverse`; from then on they call `KeepReversing` until it
 * clears the flag. Both phases count in the same `_reverseTimer`, and each zeroes it when it is
 * done. Trigger zones switch the boost apart from all this.
 */
#include "game/vehicle/ai/base_ai_control.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/game_shell/extensions/math_extentions.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void BaseAIControl::OnStart() {
    _car = Object().Get<CarController>();
    _car->CarControl = this;
    if (AIConfigAsset) _config = AIConfigAsset->AIConfig;
}

void BaseAIControl::SetVertical(float vertical) {
    _controls.acceleration = std::max(vertical, 0.f);
    _controls.brakeReverse = std::max(-vertical, 0.f);
}

float BaseAIControl::HeadingError(Vec3 point) const {
    return SignedAngle(kForward, VectorExtentions::ZeroHeight(Object().PointToLocal(point)), kUp);
}

float BaseAIControl::TargetSpeed(float headingError, float top) const {
    // With the default settings and a top of 80, an error of 15 degrees gives an openness of 0.5
    // and so 43 m/s.
    const float openness = MathExtentions::AbsClamp(1 - std::abs(headingError) / _config.LookAngleSppedFactor);
    return Clamp(Lerp(_config.MinSpeed, top, openness), _config.MinSpeed, _config.MaxSpeed);
}

float BaseAIControl::Shortfall(float targetSpeed) const {
    const float speed = _car->CurrentSpeed();
    // A standing car would divide by zero, so it gets full throttle. Otherwise 20 m/s with 30
    // wanted gives 0.5, and with 10 wanted -0.5.
    if (speed == 0) return targetSpeed > 0 ? 1 : 0;
    return Clamp(targetSpeed / speed - 1, -1, 1);
}

void BaseAIControl::SteerBy(float headingError) {
    _controls.horizontal = Clamp(headingError / _car->Steer.MaxSteerAngle * _config.SetSteerAngleMultiplayer, -1, 1);
}

void BaseAIControl::HoldStill() {
    _controls.horizontal = 0;
    _controls.handBrake = true;
    SetVertical(0);
}

void BaseAIControl::CheckStuck() {
    const bool stuck = _car->CurrentSpeed() < 1 && Vertical() > 0.1f;
    if (stuck && _reverseTimer < _config.ReverceWaitTime) {
        _reverseTimer += Clock::Delta();
        return;
    }
    _reverseTimer = 0;
    if (!stuck) return;
    // The time runs from the end of the last reverse. By default, a car stuck again 4 seconds
    // later is reset, and one stuck after 8 seconds backs off once more.
    if (Clock::Time() - _lastReverceTime > _config.BetweenReverceTimeForReset) {
        _reverse = true;
        MirrorControls();
    } else {
        _controls.horizontal = 0;
        SetVertical(0);
        _car->ResetVehicle();
    }
}

void BaseAIControl::MirrorControls() {
    _controls.horizontal = -_controls.horizontal;
    SetVertical(-Vertical());
}

bool BaseAIControl::KeepReversing(float duration) {
    if (_reverseTimer < duration) {
        _reverseTimer += Clock::Delta();
    } else {
        _lastReverceTime = Clock::Time();
        _reverseTimer = 0;
        _reverse = false;
    }
    return _reverse;
}

void BaseAIControl::OnTriggerBegin(Collider& other) {
    if (const auto zone = other.Object().Get<AITrigger>(); zone && zone != _activeTrigger) SetActiveTrigger(zone);
}

void BaseAIControl::OnTriggerEnd(Collider& other) {
    // Where zones overlap, leaving one that another has already replaced changes nothing.
    if (_activeTrigger && &_activeTrigger->Object() == &other.Object()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
    _activeTrigger = trigger;
    // Chance is asked once for each change of zone and not in each step, so the boost does not
    // flicker inside a zone.
    _controls.boost = trigger && trigger->Boost() && Random::Chance(trigger->BoostProbability);
}

}  // namespace game
