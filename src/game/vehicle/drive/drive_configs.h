#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace game {

/// The names and order of the fields are a stored format.
struct EngineConfig {
    float MaxMotorTorque = 150;  ///< N m, shared equally by the drive wheels.
    /// Torque factor by rpm / 1000. The factor also caps the wheels' speed against the engine's, so an engine cannot
    /// rev far into a stretch where it is much below 1.
    engine::Curve MotorTorqueFromRpmCurve;
    float MaxRPM = 7000;
    float MinRPM = 700;
    float RPMEngineToRPMWheelsFast = 15;  ///< 1/s: how fast the revs rise under throttle, and fall in a cut.
    float RPMEngineToRPMWheelsSlow = 4;   ///< 1/s: how fast they follow otherwise.
    float SpeedLimit = 0;                 ///< m/s at which the torque has faded away; 0 for no limit.
    float CutOffRPM = 6800;
    float TargetCutOffRPM = 6400;  ///< Where a cut leaves the revs.
    float CutOffTime = 0.1f;
    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3;
    float TurboDecreaseSpeed = 10;
    float TurboAdditionalTorque = 0.2f;
    bool EnableBoost = false;
    float BoostAmount = 2;  ///< Seconds of boost in a full tank.
    float BoostAdditionalPower = 1;
    float ProbabilityBackfire = 0.2f;  ///< At each cut and upshift.
    float RPMToNextGear = 6500;
    float RPMToPrevGearDiff = 500;  ///< A downshift must land this far below the upshift revs.
};

/// The names and order of the fields are a stored format.
struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;  ///< Seconds without drive.
    float ChangeDownGearTime = 0.2f;
    bool AutomaticGearBox = true;  ///< It also swaps the pedals in reverse.
    std::vector<float> GearsRatio;
    float MainRatio = 0;
    bool HasRGear = true;
    float ReversGearRatio = 0;  ///< Positive.
};

/// Angles are in degrees, speeds in m/s.
struct SteerConfig {
    float MaxSteerAngle = 25;
    bool EnableSteerLimit = true;
    engine::Curve SteerLimitCurve;  ///< Share of the lock, by speed.
    /// Degrees a second, by the gap between slide and steer angle: steering toward the slide, and away from it.
    engine::Curve SteerChangeSpeedToVelocity;
    engine::Curve SteerChangeSpeedFromVelocity;
    float MaxVelocityAngleForHelp = 120;
    float MinSpeedForHelp = 1.5f;
    float HelpDriftIntensity = 0.8f;          ///< Counter-steer for each degree of slide.
    engine::Curve HandBrakeAngularHelpCurve;  ///< rad/s^2 by yaw rate: its negative side for the hand brake.
    engine::Curve DriftResistanceCurve;       ///< rad/s^2 against the slide, by the yaw rate that feeds it.
    float MaxSpeedForMaxAngularHelp = 20;
    float DriftLimitAngle = 0;  ///< The slide at which the yaw is fully damped; 0 for off.
    float ABS = 0;              ///< 0 is off.
    float TCS = 0;              ///< 0 is off.
};

}  // namespace game
