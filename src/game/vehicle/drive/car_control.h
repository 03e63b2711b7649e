#pragma once

#include "engine/scene/component.h"

namespace game {

/// Whoever drives a car. The car reads the six values in every physics step.
class ICarControl {
public:
    virtual ~ICarControl() = default;

    virtual float Acceleration() const = 0;  ///< 0..1.
    virtual float BrakeReverse() const = 0;  ///< 0..1; the throttle while an automatic gearbox is in reverse.
    virtual float Horizontal() const = 0;    ///< -1..1, positive to the right.
    virtual float Pitch() const = 0;         ///< Carried over the network; no car reads it.
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;

    /// Only a driver that is fed from outside takes any notice.
    virtual void SetParameters(float /*acceleration*/, float /*brakeReverse*/, float /*horizontal*/, float /*pitch*/,
                               bool /*handBrake*/, bool /*boost*/) {}
};

struct ControlValues {
    float acceleration = 0;
    float brakeReverse = 0;
    float horizontal = 0;
    float pitch = 0;
    bool handBrake = false;
    bool boost = false;
};

/// A driver that keeps the values it last decided on.
class HeldControl : public ICarControl {
public:
    float Acceleration() const final { return _controls.acceleration; }
    float BrakeReverse() const final { return _controls.brakeReverse; }
    float Horizontal() const final { return _controls.horizontal; }
    float Pitch() const final { return _controls.pitch; }
    bool HandBrake() const final { return _controls.handBrake; }
    bool Boost() const final { return _controls.boost; }

protected:
    ControlValues _controls;
};

/// The driver of another player's car: it holds what last came over the network.
class MultiplayerControl : public engine::Component, public HeldControl {
public:
    void SetParameters(float acceleration, float brakeReverse, float horizontal, float pitch, bool handBrake,
                       bool boost) override {
        _controls = {acceleration, brakeReverse, horizontal, pitch, handBrake, boost};
    }

    /// For setting single values.
    ControlValues& Values() { return _controls; }
};

}  // namespace game
