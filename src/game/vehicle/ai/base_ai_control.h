#pragma once

#include "engine/scene/scene_object.h"
#include "game/vehicle/ai/ai_configs.h"
#include "game/vehicle/drive/car_control.h"

namespace game {

class CarController;

/// A zone in which computer drivers may boost.
class AITrigger : public engine::Component {
public:
    // Set by the template.
    float BoostProbability = 0;

    bool Boost() const { return BoostProbability > 0; }
};

/// A computer driver, on its car's object. It takes the wheel when it starts. This holds the driving law that turns a
/// point to aim at into pedals and steering, and the way out of being stuck.
class BaseAIControl : public engine::Component, public HeldControl {
public:
    // Set by the template.
    AIConfigAssetPtr AIConfigAsset;  ///< Without one, the defaults hold.

    engine::Ref<CarController> Car() const { return _car; }
    const BaseAIConfig& Config() const { return _config; }
    /// How hard either pedal is pressed.
    float Vertical() const { return _controls.acceleration + _controls.brakeReverse; }
    /// Positive is throttle, negative is brake.
    void SetVertical(float vertical);
    void SetActiveTrigger(engine::Ref<AITrigger> trigger);

protected:
    void OnStart() override;

    /// Degrees from the car's nose to the point, positive to the right.
    float HeadingError(engine::Vec3 point) const;
    /// `top` straight ahead, `MinSpeed` at an error of `LookAngleSppedFactor`, and `top` again from twice that.
    float TargetSpeed(float headingError, float top) const;
    /// By what share the car is too slow, -1..1; negative when it is too fast.
    float Shortfall(float targetSpeed) const;
    void SteerBy(float headingError);
    void HoldStill();

    /// Ends each forward step. A car that is stuck begins to back off, or is reset if that did not help last time.
    void CheckStuck();
    /// Mirrors the steering, and presses the brake pedal as hard as either was pressed.
    void MirrorControls();
    /// Counts a step of backing off; false once that has lasted `duration`, and is over.
    bool KeepReversing(float duration);

    engine::Ref<CarController> _car;
    BaseAIConfig _config;
    bool _reverse = false;
    float _reverseTimer = 0;

private:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    engine::Ref<AITrigger> _activeTrigger;
    float _lastReverceTime = 0;
};

}  // namespace game
