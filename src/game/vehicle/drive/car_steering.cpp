/*
 * Sets the steering wheels' angle from the driver's input, the slide and a rate limit, and nudges
 * the body's yaw to keep a drift in hand. The slide is the angle that VelocityAngle gives. Above
 * the help speed, in a forward gear, the car steers into the slide by itself and HelpYaw bends its
 * spin. Below it, both pedals together let the car turn on the spot.
 */
#include "engine/core/clock.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

using namespace engine;

// An empty list gives 0, because the count is tested before the division.
float GroundedShare(const std::vector<Ref<Wheel>>& wheels) {
    const auto grounded = std::ranges::count_if(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
    return grounded > 0 ? static_cast<float>(grounded) / static_cast<float>(wheels.size()) : 0;
}

}  // namespace

void CarController::UpdateSteering() {
    const float lock = Steer.MaxSteerAngle;
    const bool helping = IsDriftHelpActive();
    if (helping && GroundedShare(_steeringWheels) > 0) HelpYaw();
    if (!helping && CurrentSpeed() < Steer.MinSpeedForHelp && _acceleration > 0 && _brake > 0) TurnOnTheSpot();

    const bool forwards = VehicleDirection() > 0;
    // A slide of 20 degrees at an intensity of 0.8 steers 16 degrees into it. The speed limit
    // below narrows the driver's share and not this one.
    const float counterSteer = helping ? Clamp(VelocityAngle() * Steer.HelpDriftIntensity, -lock, lock) : 0;
    // Answers a change of slide at once, outside the rate limit: with a lock of 45, a slide that
    // grows by 2 degrees in a step adds 1 degree of steering.
    const float slideCorrection = forwards ? (VelocityAngle() - PrevVelocityAngle()) * lock / 90 : 0;
    const float limit = forwards && Steer.EnableSteerLimit ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
    const float target = Clamp(counterSteer + limit * HorizontalControl() * lock, -lock, lock);
    const float steered = MoveTowards(_steerAngle, target, limit * SteerRate(helping) * Clock::Delta());

    // Stored only after SteerRate has compared the two angles to see which way the wheels were
    // moving.
    _prevSteerAngle = _steerAngle;
    _steerAngle = Clamp(steered + slideCorrection, -lock, lock);
    for (const Ref<Wheel>& wheel : _steeringWheels) wheel->SetSteerAngle(_steerAngle);
}

bool CarController::IsDriftHelpActive() const {
    const float slide = std::abs(VelocityAngle());
    return slide > 0.001f && slide < Steer.MaxVelocityAngleForHelp && CurrentSpeed() > Steer.MinSpeedForHelp &&
           _currentGear > 0;
}

float CarController::SteerRate(bool helping) const {
    const float gap = VelocityAngle() - _steerAngle;
    // With a slide of 20 degrees, steering that went from 4 to 6 is closing in, and from 6 to 4 is
    // moving away.
    const bool closingIn = gap * (_steerAngle - _prevSteerAngle) > 0;
    const Curve& rate = !helping || closingIn ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
    return rate.Evaluate(std::abs(gap));
}

void CarController::TurnOnTheSpot() {
    Vec3 spin = RB()->AngularVelocity();
    spin.y += Clock::Delta() * Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl() * 5;
    RB()->SetAngularVelocity(spin);
}

/// Lets the driver catch a slide, throw the car on the hand brake, and never quite spin.
void CarController::HelpYaw() {
    Vec3 spin = RB()->AngularVelocity();
    const float slide = VelocityAngle();
    const float feedingRate = slide < 0 ? spin.y : -spin.y;  // Positive while the yaw widens the slide.

    float help = 0;
    // Steering into the slide, not further out of it, earns this help. It grows with the slide,
    // half at 30 degrees and whole from 60, and ends at 150.
    if (HorizontalControl() * slide >= 0 && std::abs(slide) < 150) {
        help += Steer.DriftResistanceCurve.Evaluate(feedingRate) * Clamp01(std::abs(slide) / 60);
    }
    if (InHandBrake()) help += Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(spin.y));

    if (const float limit = Steer.DriftLimitAngle; limit > 0 && feedingRate > 0) {
        // With a limit of 60 the yaw is free up to a slide of 30, aims for half at 45 and for none
        // at 60. Yaw that closes the slide is left alone, and so is a car with no wheel on the
        // ground.
        const float allowed = spin.y * InverseLerp(limit, limit / 2, std::abs(slide));
        spin.y = Lerp(spin.y, allowed, Clock::Delta() * GroundedShare(Wheels) * 10);
    }
    const float fullHelpSpeed = Steer.MaxSpeedForMaxAngularHelp;
    // A full-help speed of 0 gives full strength without dividing by it.
    const float strength = CurrentSpeed() < fullHelpSpeed ? CurrentSpeed() / fullHelpSpeed : 1;
    spin.y += help * HorizontalControl() * strength * Clock::Delta();
    RB()->SetAngularVelocity(spin);
}

}  // namespace game
