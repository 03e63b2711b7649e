#pragma once

#include <string>

#include "engine/core/math.h"

namespace game {

/// One of the views that the player cycles through. Angles are in degrees, speeds in m/s, rates in 1/s.
struct CameraPreset {
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
    };

    std::string PresetName;
    bool IsFirstPerson = false;
    engine::Vec3 DefaultRotation;  ///< x is the pitch, y the yaw.

    /// Where an orbit view stands, from the middle of the car, for the smallest and the largest car.
    Pose MinCameraLocalPosition;
    Pose MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5;
    float MaxTargetVehicleSize = 40;

    /// The view falls back as the car gathers speed, and closes in as it brakes.
    bool EnableGForceOffset = false;
    float AccelerationGForceMultiplier = 20;
    float BrakeGForceMultiplier = 10;
    float GForceLerp = 0.01f;  ///< For each physics step.

    /// The rig trails the car, instead of sitting on it.
    bool EnableVelocityOffset = true;
    float SetPositionSpeed = 10;
    float RotatedManuallySetPositionSpeed = 50;
    float VelocityMultiplier = 0;  ///< Seconds of travel by which it aims ahead.

    /// The view turns with swipes, the heading and the slide.
    bool EnableRotation = false;
    float MinVerticalAngle = -15;
    float MaxVerticalAngle = 40;
    float MinSpeedForRotation = 0.1f;  ///< A squared speed.
    float SetRotationSpeed = 5;
    float AdditionalRotationMultiplier = 0.5f;  ///< Share of the slide angle.

    float StandardFOV = 60;
    float BoostFOV = 75;
    float ChangeFovSpeed = 5;

    bool EnableShake = true;
    engine::Vec2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1;
    float MinSpeedForStartShake = 15;
    float MaxSpeedForMaxShake = 60;

    engine::Vec3 GetLocalPosition(float size) const {
        if (IsFirstPerson) return {};
        return engine::Lerp(MinCameraLocalPosition.position, MaxCameraLocalPosition.position, Largeness(size));
    }

    engine::Quat GetLocalRotation(float size) const {
        if (IsFirstPerson) return engine::kNoRotation;
        return engine::Lerp(MinCameraLocalPosition.rotation, MaxCameraLocalPosition.rotation, Largeness(size));
    }

    float Largeness(float size) const { return engine::InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, size); }
};

}  // namespace game
