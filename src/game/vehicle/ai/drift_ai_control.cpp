/*
 * Drives a car along its path, steering midway between the target point and the point where bends
 * are looked for. Each forward step caps the speed by a body found ahead and by the path's limit
 * before it sets the pedals. The ray comes last and only at intervals, so a step works with what
 * an earlier ray found.
 */
#include "game/vehicle/ai/drift_ai_control.h"

#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void DriftAIControl::TakeConfig() {
    if (const auto* asset = dynamic_cast<const DriftAIConfigAsset*>(AIConfigAsset.get())) _drift = asset->DriftAIConfig;
}

void DriftAIControl::DriveForward() {
    const float error = HeadingError((TargetPoint().Position + TurnPredictionPoint().Position) / 2.f);
    float speed = TargetSpeed(error, _config.MaxSpeed);
    if (_ahead.body) {
        // With a range of 15 m, a body 5 m ahead at 10 m/s brings a wished 40 m/s down to 20.
        speed =
            std::min(speed, Lerp(Length(_ahead.body->Velocity()), speed, _ahead.distance / _drift.ObstacleHitDistance));
    }
    const float shortfall = Shortfall(std::min(speed, SpeedLimit()));
    const bool isSharp = std::abs(error) > _config.LookAngleSppedFactor / 2;
    _controls.handBrake = isSharp && shortfall < -0.2f;
    SetVertical(isSharp ? std::max(shortfall, 0.f) : shortfall);
    SteerBy(error);

    CheckStuck();
    // The pedals are not set again while the car backs off, so this full reverse holds until it
    // ends; the mirrored pedal could be weaker.
    if (_reverse) SetVertical(-1);
    if (_ray.Take(_drift.HitDellayTime)) CastRay();
}

/// Midway between where the car points and where it is going.
void DriftAIControl::CastRay() {
    const Vec3 direction = (Object().Forward() + Normalized(_car->RB()->Velocity())) / 2.f;
    const Vec3 origin = Object().PointToWorld(kUp * _drift.HitPointHeight) + direction * (_car->Size() / 2 + 0.5f);
    const auto hit = Feel(origin, direction, _drift.ObstacleHitDistance, _drift.ObstacleHitMask);
    _ahead = hit ? Obstacle{hit->body, hit->distance} : Obstacle{};
}

}  // namespace game
